/*
 * Fills a purchase prompt from a product and passes the player's answer on as events. Initialize
 * binds the two buttons, and Setup must be called for each product to be confirmed, since it is
 * what writes the product's texts. Uninitialize and OnDestroy both drop the bindings.
 */
#include "shop/UIPurchaseConfirmationPanel.h"

#include "engine/purchasing/Product.h"
#include "framework/localization/LocalizationManager.h"
#include "shop/ProductTexts.h"

namespace Vantrel::Shop
{

void UIPurchaseConfirmationPanel::Initialize()
{
    UIPanel::Initialize();
    // Clears bindings from an earlier Initialize, so one click raises one event.
    _buttons.UnbindAll();
    _buttons.BindClick(_refs.ConfirmButton.Get(), this, &UIPurchaseConfirmationPanel::OnConfirmClicked);
    _buttons.BindClick(_refs.CancelButton.Get(), this, &UIPurchaseConfirmationPanel::OnCancelClicked);
}

void UIPurchaseConfirmationPanel::Uninitialize()
{
    UIPanel::Uninitialize();
    _buttons.UnbindAll();
}

void UIPurchaseConfirmationPanel::OnLocalizationChanged()
{
    if (Engine::Text* header = _refs.HeaderText.Get())
    {
        header->SetText(Kestrum::LocalizationManager::Instance().GetLocalizedValue(HEADER_KEY));
    }
}

// A text whose handle is empty is skipped and the others are still filled. The panel keeps no
// pointer to the product, so the product need not outlive the call.
void UIPurchaseConfirmationPanel::Setup(const Engine::Purchasing::Product& product)
{
    if (Engine::Text* title = _refs.ProductText.Get())
    {
        title->SetText(ProductTexts::Title(product));
    }
    if (Engine::Text* description = _refs.DescriptionText.Get())
    {
        description->SetText(ProductTexts::Description(product));
    }
    if (Engine::Text* price = _refs.PriceText.Get())
    {
        price->SetText(product.Metadata().PriceText);
    }
}

void UIPurchaseConfirmationPanel::MissingReferences(std::vector<std::string>& missing) const
{
    Kestrum::RequireReference(_refs.HeaderText, "HeaderText", missing);
    Kestrum::RequireReference(_refs.ProductText, "ProductText", missing);
    Kestrum::RequireReference(_refs.DescriptionText, "DescriptionText", missing);
    Kestrum::RequireReference(_refs.PriceText, "PriceText", missing);
    Kestrum::RequireReference(_refs.ConfirmButton, "ConfirmButton", missing);
    Kestrum::RequireReference(_refs.CancelButton, "CancelButton", missing);
}

// Remaps the handles the copy constructor took from the source; otherwise the copy would write to
// the source's texts and bind its buttons.
void UIPurchaseConfirmationPanel::OnCloned(const Engine::CloneMap& map)
{
    _refs.HeaderText = map.Map(_refs.HeaderText);
    _refs.ProductText = map.Map(_refs.ProductText);
    _refs.DescriptionText = map.Map(_refs.DescriptionText);
    _refs.PriceText = map.Map(_refs.PriceText);
    _refs.ConfirmButton = map.Map(_refs.ConfirmButton);
    _refs.CancelButton = map.Map(_refs.CancelButton);
}

void UIPurchaseConfirmationPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    _buttons.UnbindAll();
}

} // namespace Vantrel::Shop
