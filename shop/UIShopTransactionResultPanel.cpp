#include "shop/UIShopTransactionResultPanel.h"

#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedText.h"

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
    SetResults(_mode, nullptr);
}

void UIShopTransactionResultPanel::SetResults(ETransactionResultsPanelMode mode, const ShopProductDefinition*)
{
    _mode = mode;
    const bool success = mode == ETransactionResultsPanelMode::Success;
    const bool pending = mode == ETransactionResultsPanelMode::Pending;
    if (Engine::Text* text = _refs.Text.Get())
    {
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
    if (Engine::GameObject* icon = _refs.FailureIcon.Get())
    {
        icon->SetActive(mode == ETransactionResultsPanelMode::Failure);
    }
}

void UIShopTransactionResultPanel::MissingReferences(std::vector<std::string>& missing) const
{
    Kestrum::RequireReference(_refs.CloseButton, "CloseButton", missing);
    Kestrum::RequireReference(_refs.Text, "Text", missing);
    Kestrum::RequireReference(_refs.HeaderText, "HeaderText", missing);
    Kestrum::RequireReference(_refs.DetailText, "DetailText", missing);
    Kestrum::RequireReference(_refs.SuccessIcon, "SuccessIcon", missing);
    Kestrum::RequireReference(_refs.FailureIcon, "FailureIcon", missing);
}

void UIShopTransactionResultPanel::OnCloned(const Engine::CloneMap& map)
{
    _refs.CloseButton = map.Map(_refs.CloseButton);
    _refs.Text = map.Map(_refs.Text);
    _refs.HeaderText = map.Map(_refs.HeaderText);
    _refs.DetailText = map.Map(_refs.DetailText);
    _refs.SuccessIcon = map.Map(_refs.SuccessIcon);
    _refs.FailureIcon = map.Map(_refs.FailureIcon);
}

void UIShopTransactionResultPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    _buttons.UnbindAll();
}

} // namespace Vantrel::Shop
