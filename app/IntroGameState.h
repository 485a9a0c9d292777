#pragma once

#include "app/BaseVantrelState.h"
#include "engine/core/Handle.h"
#include "menu/UIIntroPanel.h"

namespace Vantrel
{

// The first state of a run: shows the intro panel once "Core" is up, then loads the main menu.
class IntroGameState final : public BaseVantrelState
{
public:
    static constexpr const char* INTRO_SCENE_NAME = "Intro";
    static constexpr const char* MAIN_MENU_SCENE_NAME = "MainMenu";

    void OnIntroFinished();

protected:
    void OnCoreSceneEnsured() override;
    void OnStateWillLeave() override;

private:
    Engine::Handle<UIIntroPanel> _introPanel;
};

} // namespace Vantrel
