#pragma once

// Every panel template of the game, one builder per panel in a file named after it. The "Core"
// scene builds them all into the UI manager's registry; the template test builds each one and
// checks its references.

#include "economy/GameRegionData.h"
#include "engine/core/Transform.h"
#include "ui/AppServices.h"
#include "ui/UIPanel.h"

#include <span>

namespace Vantrel
{
class DailyRewardsManager;
class InventoryManager;
class SpinWheelData;
class WalletManager;
struct BoosterVisualData;
} // namespace Vantrel

namespace Vantrel::Shop
{
class ShopManager;
}

namespace Vantrel::Scenes
{

// What templates link to beyond their own objects (the editor's references to assets and to
// the long-lived managers). Not owned; everything outlives the templates.
struct TemplateContext
{
    InventoryManager* Inventory = nullptr;
    const BoosterVisualData* Boosters = nullptr;
    AppServices Services;
    Shop::ShopManager* Shop = nullptr;
    const SpinWheelData* Wheel = nullptr;
};

using PanelBuilder = UIPanel* (*)(Engine::Transform* parent, const TemplateContext& context);

struct PanelTemplate
{
    const char* Name;
    PanelBuilder Build;
};

// Every panel template, in the registry's order.
std::span<const PanelTemplate> PanelTemplates();

UIPanel* BuildUIGenericPopupPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIGenericDecisionPopupPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUILoadingScreenPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIIntroPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIGameplayHudPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIGameplayGoalInfoPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIUseBoosterPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIComboVisualizerPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIGameplayPausePanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIWinPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUILoosePanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIMainMenuPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIMainMenuLevelsPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIMapLevelPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUILevelLockedPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIPlayerTopHud(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUISettingsPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIPrivacyPolicyPanel(Engine::Transform* parent, const TemplateContext& context);

// The map's view templates, a region piece and a level marker, built under parent (kept
// inactive there); the catalogue's common region data links to them.
CommonGameRegionData BuildMapTemplates(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIWaitForAdPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIShopTransactionWaitingPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIShopTransactionResultPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIPurchaseConfirmationPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUICoinShopPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIBoosterShopPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIHeartShopPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUIDailyRewardsPanel(Engine::Transform* parent, const TemplateContext& context);
UIPanel* BuildUISpinWheelPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel::Scenes
