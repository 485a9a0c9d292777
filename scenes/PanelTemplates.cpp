#include "scenes/PanelTemplates.h"

#include <array>

namespace Vantrel::Scenes
{

std::span<const PanelTemplate> PanelTemplates()
{
    static constexpr std::array<PanelTemplate, 18> TEMPLATES{{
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
    }};
    return TEMPLATES;
}

} // namespace Vantrel::Scenes
