/*
 * Shows how a purchase ended, as a title, a detail line and one of two icons chosen by the mode.
 * SetResults remembers the mode, and OnLocalizationChanged runs it again, so the words follow the
 * language without the caller's help. The close button is bound in Initialize and released in
 * Uninitialize and OnDestroy.
 */
#include "shop/UIShopTransactionResultPanel.h"

#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedOr.h"

namespace Vantrel::Shop
{

namespace
{
std::string Localized(const char* key)
{
    return Kestrum::LocalizationManager::Instance().GetLocalizedValue(key);
}
} // namespace

void UIShopTransactionResultPanel::Initialize()
{
    UIPanel::Initialize();
    _buttons.UnbindAll();
    _buttons.BindClick(_refs.CloseButton.Get(), this, &UIShopTransactionResultPanel::OnCloseClicked);
}

void UIShopTransactionResultPanel::Uninitialize()
{
    UIPanel::Uninitialize();
    _buttons.UnbindAll();
}

void UIShopTransactionResultPanel::OnLocalizationChanged()
{
    if (Engine::Text* header = _refs.HeaderText.Get())
    {
        header->SetText(Localized(HEADER_KEY));
    }
    // The remembered mode is enough to write the texts again. The product definition plays no part
    // in them, so null will do.
    SetResults(_mode, nullptr);
}

void UIShopTransactionResultPanel::SetResults(ETransactionResultsPanelMode mode, const ShopProductDefinition*)
{
    _mode = mode;
    const bool success = mode == ETransactionResultsPanelMode::Success;
    const bool pending = mode == ETransactionResultsPanelMode::Pending;
    if (Engine::Text* text = _refs.Text.Get())
    {
        // What is neither Success nor Pending gets the failure words. The titles bring an English
        // word to fall back on, while the detail line below is looked up by its key alone.
        text->SetText(success   ? Kestrum::LocalizedOr(SUCCESS_TITLE_KEY, "Success")
                      : pending ? Kestrum::LocalizedOr(PENDING_TITLE_KEY, "Pending")
                                : Kestrum::LocalizedOr(FAILURE_TITLE_KEY, "Failure"));
    }
    if (Engine::Text* detail = _refs.DetailText.Get())
    {
        detail->SetText(Localized(success   ? SUCCESS_DETAIL_KEY
                                  : pending ? PENDING_DETAIL_KEY
                                            : FAILURE_DETAIL_KEY));
    }
    // A pending purchase is paid and on its way: the success icon, with its own words.
    if (Engine::GameObject* icon = _refs.SuccessIcon.Get())
    {
        icon->SetActive(!(mode == ETransactionResultsPanelMode::Failure));
    }
    // Both icons are decided by the same comparison with Failure, so exactly one is on: Pending
    // gives the pending words, the success icon on and the failure icon off. A new mode needs a
    // place both here and in the choice of words above.
    if (Engine::GameObject* icon = _refs.FailureIcon.Get())
    {
        icon->SetActive(mode == ETransactionResultsPanelMode::Failure);
    }
}

void UIShopTransactionResultPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("CloseButton", _refs.CloseButton);
    field("Text", _refs.Text);
    field("HeaderText", _refs.HeaderText);
    field("DetailText", _refs.DetailText);
    field("SuccessIcon", _refs.SuccessIcon);
    field("FailureIcon", _refs.FailureIcon);
}

void UIShopTransactionResultPanel::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

void UIShopTransactionResultPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    // Also covers a panel destroyed without Uninitialize, so that no click reaches an object that
    // is gone.
    _buttons.UnbindAll();
}

} // namespace Vantrel::Shop
