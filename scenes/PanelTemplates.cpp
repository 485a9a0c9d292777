/*
 * Holds the fixed table that pairs each panel's name with the function that builds it. Callers get
 * a view of the table and can walk it to build the panels without knowing them one by one.
 */
#include "scenes/PanelTemplates.h"

#include <array>

namespace Vantrel::Scenes
{

std::span<const PanelTemplate> PanelTemplates()
{
    // The table is static because the returned span only points at it; a local array would be gone
    // after the return. The size is written out, so a new panel needs both a row and a higher
    // count: too low a count does not compile, while too high a one leaves a last entry with a
    // null name and builder. The order of the rows is the order callers see.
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
