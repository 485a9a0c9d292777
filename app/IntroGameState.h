#pragma once

#include "app/BaseVantrelState.h"
#include "engine/core/Handle.h"
#include "ui/UIIntroPanel.h"

namespace Vantrel
{

// The first state of a run: shows the intro panel once "Core" is up, then goes on to the next
// screen. Until the game has a main menu, that is the first unlocked level itself.
class IntroGameState final : public BaseVantrelState
{
public:
    static constexpr const char* INTRO_SCENE_NAME = "Intro";
    static constexpr const char* MAIN_MENU_SCENE_NAME = "MainMenu";
    static constexpr const char* GAMEPLAY_SCENE_NAME = "Gameplay";

    void OnIntroFinished();

protected:
    void OnCoreSceneEnsured() override;
    void OnStateWillLeave() override;

private:
    Engine::Handle<UIIntroPanel> _introPanel;
};

} // namespace Vantrel
