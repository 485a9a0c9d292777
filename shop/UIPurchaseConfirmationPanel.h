#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "tools/Event.h"
#include "ui/ObjectEventBinder.h"
#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

namespace Engine::Purchasing
{
class Product;
}

namespace Vantrel::Shop
{

// The sandbox store's confirmation of a purchase: the product, its price, and a plain note that
// this build's store charges nothing; Confirm or Cancel. It only raises the answer.
class UIPurchaseConfirmationPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    static constexpr const char* HEADER_KEY = "ui_store_confirm_header";

    struct References
    {
        Engine::Handle<Engine::Text> HeaderText;
        Engine::Handle<Engine::Text> ProductText;
        Engine::Handle<Engine::Text> DescriptionText;
        Engine::Handle<Engine::Text> PriceText;
        Engine::Handle<Engine::Button> ConfirmButton;
        Engine::Handle<Engine::Button> CancelButton;
    };

    UIPurchaseConfirmationPanel() = default;
    // A copy starts without listeners, linked to its own parts.
    UIPurchaseConfirmationPanel(const UIPurchaseConfirmationPanel& other) : UIPanel(other), _refs(other._refs)
    {
    }

    Tools::Event<> OnConfirmed;
    Tools::Event<> OnCancelled;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }

    void Initialize() override;
    void Uninitialize() override;
    void OnLocalizationChanged() override;

    // Shows the product's title and description (ProductTexts) and the store's price.
    void Setup(const Engine::Purchasing::Product& product);
    void OnConfirmClicked() { OnConfirmed.Invoke(); }
    void OnCancelClicked() { OnCancelled.Invoke(); }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    References _refs;
    ObjectEventBinder _buttons;
};

} // namespace Vantrel::Shop

namespace Vantrel
{

// Builds the panel's template under parent (UIPurchaseConfirmationPanelLayout.cpp).
UIPanel* BuildUIPurchaseConfirmationPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
