/*
 * Keeps the Text beside it in step with the current language. Awake subscribes Refresh to the
 * language change and fills the label at once; OnDestroy and the destructor both end the
 * subscription, and the flag makes the second call do nothing.
 */
#include "uikit/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "framework/localization/LocalizationManager.h"

namespace Vantrel
{

LocalizedText::~LocalizedText()
{
    StopListening();
}

void LocalizedText::SetKey(std::string key)
{
    _key = std::move(key);
    Refresh();
}

void LocalizedText::Refresh()
{
    // Without a Text or a key the shown text stays as it was, so an empty key does not clear it.
    Engine::Text* text = GetComponent<Engine::Text>();
    if (text != nullptr && !_key.empty())
    {
        text->SetText(Kestrum::LocalizationManager::Instance().GetLocalizedValue(_key));
    }
}

void LocalizedText::Awake()
{
    if (!_listening)
    {
        Kestrum::LocalizationManager::Instance().OnLanguageChanged.AddListener(this, &LocalizedText::Refresh);
        _listening = true;
    }
    Refresh();
}

void LocalizedText::OnDestroy()
{
    StopListening();
}

void LocalizedText::StopListening()
{
    if (_listening)
    {
        Kestrum::LocalizationManager::Instance().OnLanguageChanged.RemoveListener(this,
                                                                                  &LocalizedText::Refresh);
        _listening = false;
    }
}

} // namespace Vantrel
