/*
 * Builds a waiting window around one label, whose text key comes from the panel class, and adds
 * the panel to its root; the class holds no references to fill.
 */
#include "shop/UIShopTransactionWaitingPanel.h"

#include "ui/PanelParts.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

UIPanel* BuildUIShopTransactionWaitingPanel(Engine::Transform* parent, const TemplateContext&)
{
    Engine::GameObject* root =
        WaitingWindow(
            "UIShopTransactionWaitingPanel",
            Label("Text", Shop::UIShopTransactionWaitingPanel::WAIT_TEXT_LOC_KEY, Theme::Body, 0, 0))
            .Build(parent);
    return root->AddComponent<Shop::UIShopTransactionWaitingPanel>();
}

} // namespace Vantrel
