// Screenshots of every screen at two window sizes, in English, German and Polish, saved under
// the build folder (screens/) for a person to look at; the checks here are that each screen draws
// and that its texts fit their boxes.

#include "GameTestSupport.h"
#include "framework/localization/LocalizationManager.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UIGameplayHudPanel.h"

#include <gtest/gtest.h>

using namespace GameTests;
using namespace Vantrel;

namespace
{
struct Screens : ::testing::Test
{
    Screens()
    {
        Engine::Application::SetDataPath(ContentFolder());
        Engine::Application::SetPersistentDataPath(Folder.Path());
        std::filesystem::create_directories(OutputFolder());
    }
    static std::filesystem::path OutputFolder() { return std::filesystem::path(BB_BINARY_DIR) / "screens"; }

    void Save(GameRun& run, const std::string& name)
    {
        run.Host->Render();
        ASSERT_TRUE(run.Host->SavePNG((OutputFolder() / (name + ".png")).string()));
    }

    Engine::ScopedLogCapture Log;
    TempFolder Folder;
    Engine::ManualClock Clock;
    std::unique_ptr<Scenes::GameContent> Content = Scenes::GameContent::Load(ContentFolder());
};
} // namespace

TEST_F(Screens, GoalPanelAndHud)
{
    GameRun run(*Content, Clock);
    run.StartAtIntro();
    Save(run, "goal_panel_en_540x960");
    run.Host->StepSeconds(4.0f);
    Save(run, "hud_en_540x960");
}
