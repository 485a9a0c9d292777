#pragma once

#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

namespace Vantrel::Shop
{

// Covers a shop while a purchase is under way (its label and sign are the template's); the shop
// state hides it when the store manager reports the purchase completed or failed.
class UIShopTransactionWaitingPanel final : public UIPanel
{
public:
    static constexpr const char* WAIT_TEXT_LOC_KEY = "ui_shop_waiting";

    UIShopTransactionWaitingPanel() = default;
    UIShopTransactionWaitingPanel(const UIShopTransactionWaitingPanel& other) : UIPanel(other) {}
};

} // namespace Vantrel::Shop

namespace Vantrel
{

// Builds the panel's template under parent (UIShopTransactionWaitingPanelLayout.cpp).
UIPanel* BuildUIShopTransactionWaitingPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
