/*
 * Fills the purchase confirmation with a product's texts and passes the two button clicks on as
 * events. Initialize binds the buttons, Setup writes the product, and the answer leaves through
 * OnConfirmed or OnCancelled. The panel does not close itself on either click; that is left to
 * whoever listens.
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
    // Keeps a second Initialize from raising the answer twice for one click.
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

// The product is not kept, so Setup has to be called again for another product or after a change
// of language; OnLocalizationChanged renews only the header. The price is the store's own text,
// shown unformatted.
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

void UIPurchaseConfirmationPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("HeaderText", _refs.HeaderText);
    field("ProductText", _refs.ProductText);
    field("DescriptionText", _refs.DescriptionText);
    field("PriceText", _refs.PriceText);
    field("ConfirmButton", _refs.ConfirmButton);
    field("CancelButton", _refs.CancelButton);
}

void UIPurchaseConfirmationPanel::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

void UIPurchaseConfirmationPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    // The clicks are bound to this object and must be gone before it is.
    _buttons.UnbindAll();
}

} // namespace Vantrel::Shop
