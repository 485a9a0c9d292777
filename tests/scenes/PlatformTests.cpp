// The game on a phone's terms: sent to the background and back, the keys of a phone and a
// desktop (Back as Escape, Enter), the first language from the system, links that cannot be
// opened, and a window that draws nothing while nothing changes.

#include "GameTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/SdlHost.h"
#include "framework/localization/LocalizationManager.h"
#include "gameplay/UIGameplayPausePanel.h"
#include "menu/Baloon.h"
#include "menu/MovementController.h"
#include "ui/UIGenericDecisionPopupPanel.h"
#include "ui/UIGenericPopupPanel.h"

#include <chrono>
#include <cstdlib>

namespace
{
using namespace GameTests;
using Vantrel::UIGameplayPausePanel;

class Platform : public testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Application::SetPersistentDataPath(_folder.Path());
        Engine::Application::SetDataPath(ContentFolder());
        Engine::Application::SetPreferredLanguages(std::vector<std::string>{});
        _content = Vantrel::Scenes::GameContent::Load(ContentFolder());
    }
    void TearDown() override
    {
        Engine::Application::SetPreferredLanguages(std::nullopt);
        Engine::Application::SetUrlOpener({});
        Engine::Application::ClearQuitRequest();
        Engine::AudioSystem::SetPaused(false);
    }

    static bool Shown(const Vantrel::UIPanel* panel) { return panel != nullptr && panel->IsVisible; }

    TempFolder _folder;
    Engine::ManualClock _clock;
    std::unique_ptr<Vantrel::Scenes::GameContent> _content;
};

// Sent away in the middle of a level: the pause panel comes up, sounds pause and the store is on
// disk; back again, the sounds go on and the panel is still there to resume from.
TEST_F(Platform, TheBackgroundPausesTheLevelAndFlushesTheStore)
{
    GameRun run(*_content, _clock);
    ASSERT_TRUE(run.StartAtLevel(1));
    run.Host->StepSeconds(4.0f); // the goal panel goes by itself
    ASSERT_FALSE(Shown(Panel<UIGameplayPausePanel>()));
    App().Store().SetString("platform_probe", "unsaved");
    ASSERT_TRUE(App().Store().HasPendingChanges());

    run.Host->SetPaused(true);
    run.Host->Step();
    EXPECT_TRUE(Engine::AudioSystem::IsPaused());
    EXPECT_TRUE(Shown(Panel<UIGameplayPausePanel>()));
    EXPECT_TRUE(Manager().IsFrozen());
    EXPECT_FALSE(App().Store().HasPendingChanges());

    run.Host->SetPaused(false);
    run.Host->Step(30);
    EXPECT_FALSE(Engine::AudioSystem::IsPaused());
    EXPECT_TRUE(Shown(Panel<UIGameplayPausePanel>()));
    EXPECT_TRUE(Manager().IsFrozen());
}

// Escape (a phone's Back) opens the pause panel during a level and closes it again, as its
// resume button would.
TEST_F(Platform, EscapePausesALevelAndResumesIt)
{
    GameRun run(*_content, _clock);
    ASSERT_TRUE(run.StartAtLevel(1));
    run.Host->StepSeconds(4.0f);
    auto press = [&](Engine::Key key)
    {
        run.Host->PressKey(key);
        run.Host->Step(20);
    };
    press(Engine::Key::Escape);
    EXPECT_TRUE(Shown(Panel<UIGameplayPausePanel>())) << "Escape in a level pauses it";
    press(Engine::Key::Escape);
    EXPECT_FALSE(Shown(Panel<UIGameplayPausePanel>())) << "Escape on the pause panel resumes";
    EXPECT_FALSE(Manager().IsFrozen());
}

// Escape closes what is on top as its close button would, goes from the map back to the title and
// there asks whether to quit; Enter answers the question with its default button.
TEST_F(Platform, EscapeLeavesTheMapAndAsksBeforeQuittingAndEnterAnswers)
{
    GameRun menu(*_content, _clock);
    ASSERT_TRUE(menu.OpenMap());
    menu.Host->PressKey(Engine::Key::Escape);
    menu.Host->Step(30);
    EXPECT_FALSE(Shown(Panel<Vantrel::UIMainMenuLevelsPanel>())) << "Escape on the map goes back";
    ASSERT_TRUE(Shown(Panel<Vantrel::UIMainMenuPanel>()));

    menu.Host->PressKey(Engine::Key::Escape);
    menu.Host->Step(20);
    ASSERT_TRUE(Shown(Panel<Vantrel::UIGenericDecisionPopupPanel>())) << "Escape on the title asks";
    menu.Host->PressKey(Engine::Key::Escape);
    menu.Host->Step(20);
    EXPECT_FALSE(Shown(Panel<Vantrel::UIGenericDecisionPopupPanel>())) << "Escape closes the question";
    EXPECT_FALSE(Engine::Application::QuitRequested());

    menu.Host->PressKey(Engine::Key::Escape);
    menu.Host->Step(20);
    menu.Host->PressKey(Engine::Key::Enter);
    menu.Host->Step(2);
    EXPECT_TRUE(Engine::Application::QuitRequested()) << "Enter answers yes";
}

// With no language stored, the first start speaks the first of the system's languages that the
// game has; the player's own choice wins afterwards.
TEST_F(Platform, TheFirstLanguageIsTheSystemsWhenTheGameHasIt)
{
    const struct
    {
        std::vector<std::string> System;
        Kestrum::LanguageCodes Expected;
    } cases[] = {
        {{"pt", "it", "de"}, Kestrum::LanguageCodes::it_it},
        {{"PL"}, Kestrum::LanguageCodes::pl_pl},
        {{"ja"}, Kestrum::LanguageCodes::en_us},
        {{}, Kestrum::LanguageCodes::en_us},
    };
    for (const auto& c : cases)
    {
        TempFolder store;
        Engine::Application::SetPersistentDataPath(store.Path());
        Engine::Application::SetPreferredLanguages(c.System);
        GameRun run(*_content, _clock);
        run.StartAtIntro();
        EXPECT_EQ(Kestrum::LocalizationManager::Instance().CurrentLanguage(), std::optional(c.Expected))
            << (c.System.empty() ? "none" : c.System.front());
    }
}

// A link that cannot be opened (no browser to ask) shows its address instead of doing nothing.
TEST_F(Platform, ALinkThatCannotBeOpenedShowsItsAddress)
{
    std::vector<std::string> asked;
    Engine::Application::SetUrlOpener(
        [&asked](const std::string& url)
        {
            asked.push_back(url);
            return false;
        });
    GameRun run(*_content, _clock);
    run.StartAtIntro();
    auto* privacy = Panel<Vantrel::UIPrivacyPolicyPanel>();
    ASSERT_TRUE(Shown(privacy));
    ASSERT_TRUE(run.Press(privacy->Refs().PrivacyPolicyButton.Get()));
    run.Host->Step(10);
    ASSERT_EQ(asked, std::vector<std::string>{_content->Settings.PP_LINK});
    const auto* message = Panel<Vantrel::UIGenericPopupPanel>();
    ASSERT_TRUE(Shown(message));
    EXPECT_NE(message->MessageText()->GetText().find(_content->Settings.PP_LINK), std::string::npos)
        << message->MessageText()->GetText();
}

// The window draws nothing while the title screen stands still (its scenery stopped), and draws
// again at the next press; with the scenery drifting, idle frames come at the scenery's rate.
TEST_F(Platform, TheWindowDrawsOnlyWhenSomethingChanges)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine::SdlHost host("Burrowburst test");
    Vantrel::Scenes::SceneOptions options;
    options.Clock = &_clock;
    Vantrel::Scenes::RegisterGameScenes(host.GetWorld(), *_content, options);
    host.GetWorld().Scenes().LoadSceneAsync("Intro");
    auto runFor = [&host](double seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end)
        {
            host.RunFrame();
            host.WaitForNextFrame();
        }
    };
    // Frames run until something holds: on a loaded machine a scene's entrance takes longer
    // than its own length in wall-clock time.
    auto runUntil = [&host](const auto& holds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!holds() && std::chrono::steady_clock::now() < end)
        {
            host.RunFrame();
            host.WaitForNextFrame();
        }
        return holds();
    };
    ASSERT_TRUE(runUntil([] { return Shown(Panel<Vantrel::UIPrivacyPolicyPanel>()); }));
    auto* privacy = Panel<Vantrel::UIPrivacyPolicyPanel>();
    ASSERT_TRUE(runUntil([&host] { return host.Idle(); }));
    const auto accept = Engine::HeadlessHost::ScreenPointOf(*privacy->Refs().AcceptButton->GetGameObject());
    ASSERT_TRUE(accept);
    host.Press(*accept);
    runFor(0.1);
    host.Release();
    ASSERT_TRUE(runUntil([] { return Shown(Panel<Vantrel::UIMainMenuPanel>()); }));

    // Frames drawn over two seconds of an idle screen. A window in which the screen itself
    // changed (a late raster on a loaded machine) is measured again.
    struct Window
    {
        std::uint64_t Frames = 0;
        double Seconds = 0.0;
        bool Idle = false;
    };
    auto measureIdle = [&host, &runUntil]()
    {
        Window window;
        for (int attempt = 0; attempt < 10 && !window.Idle; ++attempt)
        {
            if (!runUntil([&host] { return host.Idle(); }))
            {
                break;
            }
            const std::uint64_t before = host.FramesDrawn();
            const auto start = std::chrono::steady_clock::now();
            window.Idle = true;
            while (window.Idle && std::chrono::steady_clock::now() < start + std::chrono::seconds(2))
            {
                host.RunFrame();
                host.WaitForNextFrame();
                window.Idle = host.Idle();
            }
            window.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            window.Frames = host.FramesDrawn() - before;
        }
        return window;
    };

    // Idle with its scenery drifting: frames at the scenery's rate, not the display's.
    const Window drifting = measureIdle();
    ASSERT_TRUE(drifting.Idle) << "the title screen never stood still for two seconds";
    EXPECT_GE(drifting.Frames, 4u);
    EXPECT_LE(drifting.Frames,
              static_cast<std::uint64_t>(drifting.Seconds * Engine::SdlHost::AMBIENT_IDLE_RATE) + 2u);

    Engine::GameObject* title = Panel<Vantrel::UIMainMenuPanel>()->GetGameObject();
    std::vector<Vantrel::MovementController*> clouds;
    title->GetComponentsInChildren(clouds);
    std::vector<Vantrel::Baloon*> balloons;
    title->GetComponentsInChildren(balloons);
    ASSERT_FALSE(clouds.empty() || balloons.empty());
    for (Engine::Component* scenery : clouds)
    {
        scenery->SetEnabled(false);
    }
    for (Engine::Component* scenery : balloons)
    {
        scenery->SetEnabled(false);
    }
    runFor(1.0); // the scenery's last position, not drawn yet at its idle rate, is drawn
    const Window still = measureIdle();
    ASSERT_TRUE(still.Idle) << "the title screen never stood still for two seconds";
    EXPECT_EQ(still.Frames, 0u) << "a still title screen is not drawn again";

    const std::uint64_t beforePress = host.FramesDrawn();
    host.Press({20.0f, 20.0f});
    runFor(0.1);
    host.Release();
    EXPECT_GT(host.FramesDrawn(), beforePress) << "a press is drawn";
}

} // namespace
