/*
 * Passes a button click on as its language through OnChosen, and switches the mark on request.
 * Awake binds the click; OnDestroy and the destructor both release it.
 */
#include "menu/LanguageButton.h"

#include "ui/ButtonBinding.h"

namespace Vantrel
{

LanguageButton::~LanguageButton()
{
    BindButton(false);
}

void LanguageButton::ShowCurrent(std::optional<Kestrum::LanguageCodes> current)
{
    if (Engine::GameObject* mark = SelectedMark.Get())
    {
        // Without a current language the comparison is false, so the mark is hidden.
        mark->SetActive(current == Language);
    }
}

void LanguageButton::Awake()
{
    BindButton(true);
}

void LanguageButton::BindButton(bool bind)
{
    // Makes repeated calls harmless.
    if (_bound == bind)
    {
        return;
    }
    _bound = bind;
    BindClick(Button.Get(), this, &LanguageButton::OnClicked, bind);
}

void LanguageButton::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("Button", Button);
    field("SelectedMark", SelectedMark);
}

void LanguageButton::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

void LanguageButton::OnDestroy()
{
    BindButton(false);
}

} // namespace Vantrel
