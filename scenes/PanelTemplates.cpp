/*
 * Holds one fixed table that pairs each panel's name with the function that builds it, and hands
 * it out as a read-only span. Code that needs the panels walks the span and calls each builder
 * with a parent and a context, so a new panel becomes known to it by gaining a row here.
 */
#include "scenes/PanelTemplates.h"

#include "ads/UIWaitForAdPanel.h"
#include "gameplay/UIComboVisualizerPanel.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UIGameplayHudPanel.h"
#include "gameplay/UIGameplayPausePanel.h"
#include "gameplay/UILoosePanel.h"
#include "gameplay/UIUseBoosterPanel.h"
#include "gameplay/UIWinPanel.h"
#include "menu/UIDailyRewardsPanel.h"
#include "menu/UIIntroPanel.h"
#include "menu/UILevelLockedPanel.h"
#include "menu/UIMainMenuLevelsPanel.h"
#include "menu/UIMainMenuPanel.h"
#include "menu/UIMapLevelPanel.h"
#include "menu/UIPlayerTopHud.h"
#include "menu/UIPrivacyPolicyPanel.h"
#include "menu/UISettingsPanel.h"
#include "menu/UISpinWheelPanel.h"
#include "shop/UIBoosterShopPanel.h"
#include "shop/UICoinShopPanel.h"
#include "shop/UIHeartShopPanel.h"
#include "shop/UIPurchaseConfirmationPanel.h"
#include "shop/UIShopTransactionResultPanel.h"
#include "shop/UIShopTransactionWaitingPanel.h"
#include "ui/UIGenericDecisionPopupPanel.h"
#include "ui/UIGenericPopupPanel.h"
#include "ui/UILoadingScreenPanel.h"

#include <array>

namespace Vantrel::Scenes
{

// The span refers to a static array, so it stays valid for the whole run and callers may keep it
// without copying the rows.
std::span<const PanelTemplate> PanelTemplates()
{
    // The count is written by hand and must match the rows. A 28th row without a new count does
    // not compile, but removing a row and leaving 27 does: the last entry would then have a null
    // Name and a null Build, and a caller walking the span would call through that null pointer.
    static constexpr std::array<PanelTemplate, 27> TEMPLATES{{
        {"UIGenericPopupPanel", &BuildUIGenericPopupPanel},
        {"UIGenericDecisionPopupPanel", &BuildUIGenericDecisionPopupPanel},
        {"UILoadingScreenPanel", &BuildUILoadingScreenPanel},
        {"UIIntroPanel", &BuildUIIntroPanel},
        {"UIGameplayHudPanel", &BuildUIGameplayHudPanel},
        {"UIGameplayGoalInfoPanel", &BuildUIGameplayGoalInfoPanel},
        {"UIUseBoosterPanel", &BuildUIUseBoosterPanel},
        {"UIComboVisualizerPanel", &BuildUIComboVisualizerPanel},
        {"UIGameplayPausePanel", &BuildUIGameplayPausePanel},
        {"UIWinPanel", &BuildUIWinPanel},
        {"UILoosePanel", &BuildUILoosePanel},
        {"UIMainMenuPanel", &BuildUIMainMenuPanel},
        {"UIMainMenuLevelsPanel", &BuildUIMainMenuLevelsPanel},
        {"UIMapLevelPanel", &BuildUIMapLevelPanel},
        {"UILevelLockedPanel", &BuildUILevelLockedPanel},
        {"UIPlayerTopHud", &BuildUIPlayerTopHud},
        {"UISettingsPanel", &BuildUISettingsPanel},
        {"UIPrivacyPolicyPanel", &BuildUIPrivacyPolicyPanel},
        {"UIWaitForAdPanel", &BuildUIWaitForAdPanel},
        {"UIShopTransactionWaitingPanel", &BuildUIShopTransactionWaitingPanel},
        {"UIShopTransactionResultPanel", &BuildUIShopTransactionResultPanel},
        {"UIPurchaseConfirmationPanel", &BuildUIPurchaseConfirmationPanel},
        {"UICoinShopPanel", &BuildUICoinShopPanel},
        {"UIBoosterShopPanel", &BuildUIBoosterShopPanel},
        {"UIHeartShopPanel", &BuildUIHeartShopPanel},
        {"UIDailyRewardsPanel", &BuildUIDailyRewardsPanel},
        {"UISpinWheelPanel", &BuildUISpinWheelPanel},
    }};
    return TEMPLATES;
}

} // namespace Vantrel::Scenes
