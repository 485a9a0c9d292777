/*
 * Refreshes the waiting text in the current language after the base panel has handled the change;
 * without a linked text it does nothing more.
 */
#include "ads/UIWaitForAdPanel.h"

#include "framework/localization/LocalizationManager.h"

namespace Vantrel::Ads
{

void UIWaitForAdPanel::OnLocalizationChanged()
{
    UIPanel::OnLocalizationChanged();
    if (Engine::Text* text = _text.Get())
    {
        text->SetText(Kestrum::LocalizationManager::Instance().GetLocalizedValue(WAIT_TEXT_LOC_KEY));
    }
}

} // namespace Vantrel::Ads
