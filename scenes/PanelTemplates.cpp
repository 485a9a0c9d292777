#include "scenes/PanelTemplates.h"

#include <array>

namespace Vantrel::Scenes
{

std::span<const PanelTemplate> PanelTemplates()
{
    static constexpr std::array<PanelTemplate, 11> TEMPLATES{{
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
    }};
    return TEMPLATES;
}

} // namespace Vantrel::Scenes
