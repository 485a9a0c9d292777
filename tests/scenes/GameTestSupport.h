#pragma once

// The whole game headless over a temporary player store: scenes registered, the heart clock
// injected, frames stepped by hand, panels found through the UI manager and buttons pressed with
// real pointer clicks.

#include "ads/IAdsProvider.h"
#include "app/GameApp.h"
#include "app/GameStateManager.h"
#include "app/GameplayGameState.h"
#include "economy/DailyRewardsManager.h"
#include "economy/DataManager.h"
#include "economy/GameDataManager.h"
#include "economy/GameLevelData.h"
#include "economy/GameProgressManager.h"
#include "economy/InventoryManager.h"
#include "economy/SettingsManager.h"
#include "economy/WalletManager.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Application.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "framework/localization/LocalizedNumbers.h"
#include "gameplay/GameplayManager.h"
#include "logic/Board.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/Interactions.h"
#include "logic/inputs/Player.h"
#include "menu/MapLevelView.h"
#include "menu/UIMainMenuLevelsPanel.h"
#include "menu/UIMainMenuPanel.h"
#include "menu/UIMapLevelPanel.h"
#include "menu/UIPrivacyPolicyPanel.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "shop/ShopManager.h"
#include "ui/UIManager.h"
#include "view/BoardView.h"
#include "view/GameInstanceView.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <utility>

namespace GameTests
{

// A fresh folder under the system's temporary folder, removed when the object goes.
class TempFolder
{
public:
    TempFolder()
    {
        std::random_device seed;
        _path = std::filesystem::temp_directory_path() /
                ("bb-game-" + std::to_string(::getpid()) + "-" + std::to_string(seed() % 1000000));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// A number as the English screens show it ("100,000").
inline std::string EnglishNumber(std::int64_t number)
{
    return Kestrum::FormatNumber(number, Kestrum::LanguageCodes::en_us);
}

// The built content (content/ with its fonts), as the game finds it next to the programs.
inline std::filesystem::path ContentFolder()
{
    return std::filesystem::path(BB_BINARY_DIR) / "cli" / "content";
}

template <typename T> T* Panel()
{
    Vantrel::UIManager* manager = Vantrel::UIManager::Instance();
    return manager != nullptr ? manager->CheckForInstantiated<T>() : nullptr;
}

// Whether the map is built and shown (its overlay gone).
inline bool MapIsUp()
{
    const auto* map = Panel<Vantrel::UIMainMenuLevelsPanel>();
    return map != nullptr && map->IsVisible && !map->IsBuilding() &&
           !map->Refs().LoadingOverlay->ActiveSelf();
}

// One run of the game: a world with the game's scenes. Destroying it closes the application.
class GameRun
{
public:
    GameRun(Vantrel::Scenes::GameContent& content, const Engine::IClock& clock, int width = 540,
            int height = 960, Vantrel::Scenes::SceneOptions options = {})
        : GameRun(content, WithClock(std::move(options), clock), width, height)
    {
    }
    GameRun(Vantrel::Scenes::GameContent& content, const Vantrel::Scenes::SceneOptions& options,
            int width = 540, int height = 960)
        : Host(std::make_unique<Engine::HeadlessHost>(width, height))
    {
        Vantrel::Scenes::RegisterGameScenes(Host->GetWorld(), content, options);
        Vantrel::Gameplay::Visuals::GameplayManager::Instance().Seed = 7;
    }

    // The game as the window opens it: the scene "Intro", run until the menu is up.
    void StartAtIntro(int frames = 4)
    {
        Host->GetWorld().Scenes().LoadSceneAsync("Intro");
        Host->Step(frames);
    }

    // A tap on a button; false when it is missing, hidden or its tap is not taken.
    bool Press(Engine::Button* button)
    {
        if (button == nullptr || !button->IsActiveAndEnabled())
        {
            return false;
        }
        bool clicked = false;
        struct Probe
        {
            bool* Clicked;
            void OnClick() { *Clicked = true; }
        } probe{&clicked};
        const Engine::Handle<Engine::Button> alive(button);
        button->OnClick.AddListener(&probe, &Probe::OnClick);
        Host->Tap(*button->GetGameObject());
        // The click may have released the panel of the button.
        if (alive)
        {
            button->OnClick.RemoveListener(&probe, &Probe::OnClick);
        }
        return clicked;
    }

    // Steps until the map is built and shown (its overlay gone); false when that takes too long.
    bool WaitForMap(int maxFrames = 600)
    {
        for (int frame = 0; frame < maxFrames; ++frame)
        {
            if (MapIsUp())
            {
                return true;
            }
            Host->Step();
        }
        return false;
    }

    // From the intro to the map as a player goes: the privacy policy accepted when asked, play on
    // the title screen, the map built.
    bool OpenMap()
    {
        StartAtIntro();
        if (auto* privacy = Panel<Vantrel::UIPrivacyPolicyPanel>(); privacy != nullptr && privacy->IsVisible)
        {
            Press(privacy->Refs().AcceptButton.Get());
        }
        const auto* menu = Panel<Vantrel::UIMainMenuPanel>();
        return menu != nullptr && Press(menu->Refs().LevelsButton.Get()) && WaitForMap();
    }

    // The marker of level `number` on the map, or nullptr.
    static Vantrel::MapLevelView* Marker(int number)
    {
        const auto* map = Panel<Vantrel::UIMainMenuLevelsPanel>();
        if (map == nullptr)
        {
            return nullptr;
        }
        for (const auto& region : map->SpawnedRegions())
        {
            for (const auto& marker : region->Views())
            {
                if (marker && marker->LevelIndex == number)
                {
                    return marker.Get();
                }
            }
        }
        return nullptr;
    }

    // Scrolls the map with the mouse wheel until the marker stands in the middle band of the
    // screen, or the map goes no further with the marker on the screen.
    bool RevealOnMap(const Vantrel::MapLevelView& marker)
    {
        const float height = static_cast<float>(Host->GetWorld().ScreenHeight());
        const Engine::Vector2 middle{static_cast<float>(Host->GetWorld().ScreenWidth()) * 0.5f,
                                     height * 0.5f};
        for (int step = 0; step < 2000; ++step)
        {
            const auto before = Engine::HeadlessHost::ScreenPointOf(*marker.GetGameObject());
            if (!before)
            {
                return false;
            }
            const float offCentre = before->y - middle.y;
            if (std::abs(offCentre) < height * 0.25f)
            {
                return true;
            }
            Host->MoveTo(middle);
            Host->Wheel(offCentre < 0.0f ? 1.0f : -1.0f);
            Host->Step();
            if (Engine::HeadlessHost::ScreenPointOf(*marker.GetGameObject())->y == before->y)
            {
                return before->y > 0.0f && before->y < height;
            }
        }
        return false;
    }

    // Opens level `number` from the map (revealed, its marker tapped, play on its panel) and steps
    // until it runs; false when a step of the way is refused.
    bool PlayFromMap(int number)
    {
        Vantrel::MapLevelView* marker = Marker(number);
        if (marker == nullptr || !RevealOnMap(*marker) || !Press(marker->Refs().Button.Get()))
        {
            return false;
        }
        auto* panel = Panel<Vantrel::UIMapLevelPanel>();
        if (panel == nullptr || !panel->IsVisible || !Press(panel->Refs().PlayButton.Get()))
        {
            return false;
        }
        for (int frame = 0; frame < 30; ++frame)
        {
            Host->Step();
            if (Vantrel::Gameplay::Visuals::GameplayManager::Instance().IsLevelRunning())
            {
                return true;
            }
        }
        return false;
    }

    // The game from its start to level `number` running, through the menu and the map.
    bool StartAtLevel(int number = 1) { return OpenMap() && PlayFromMap(number); }

    std::unique_ptr<Engine::HeadlessHost> Host;

private:
    static Vantrel::Scenes::SceneOptions WithClock(Vantrel::Scenes::SceneOptions options,
                                                   const Engine::IClock& clock)
    {
        options.Clock = &clock;
        return options;
    }
};

// The first object of that name under root (depth first), or nullptr.
inline Engine::GameObject* Descendant(Engine::GameObject* root, const std::string& name)
{
    if (root == nullptr)
    {
        return nullptr;
    }
    for (std::size_t i = 0; i < root->ChildCount(); ++i)
    {
        Engine::GameObject* child = root->Child(i);
        if (child->Name() == name)
        {
            return child;
        }
        if (Engine::GameObject* found = Descendant(child, name))
        {
            return found;
        }
    }
    return nullptr;
}

inline Vantrel::GameApp& App()
{
    return *Vantrel::GameApp::Instance();
}

inline Vantrel::Gameplay::Visuals::GameplayManager& Manager()
{
    return Vantrel::Gameplay::Visuals::GameplayManager::Instance();
}

inline Vantrel::GameplayGameState* GameplayState()
{
    return Vantrel::GameStateManager::Instance().GetState<Vantrel::GameplayGameState>();
}

// Level set-ups that make a level end at once: a goal that any match of three fulfils (a win
// with the first move), or one move and a goal nothing fulfils (a defeat after the first move).
inline void WinWithFirstMatch(Vantrel::GameLevelData& level, Vantrel::Gameplay::Logic::StarsCondtions stars)
{
    using namespace Vantrel::Gameplay::Logic;
    Condition any;
    any.Type = EConditionType::Remove;
    any.Value = 3;
    for (const auto& entry : level.LogicData.BlockSheet.SpawnChances)
    {
        any.Definitions.push_back(entry.Block);
    }
    any.Icon = level.LogicData.VictoryConditions.Conditions.front().Icon;
    level.LogicData.VictoryConditions.Conditions = {any};
    level.LogicData.StarsConditions = stars;
}

inline void LoseAfterFirstMove(Vantrel::GameLevelData& level)
{
    level.LogicData.Moves = 1;
    for (auto& condition : level.LogicData.VictoryConditions.Conditions)
    {
        condition.Value = 999;
        condition.All = false;
    }
}

// Runs frames until the level waits for the player with nothing animating, it has ended, or play
// is frozen (a panel covers it); false when that takes too long.
inline bool Settle(GameRun& run, int maxFrames = 3000)
{
    for (int frame = 0; frame < maxFrames; ++frame)
    {
        const Vantrel::Gameplay::View::GameInstanceView* view = Manager().GameInstanceView.Get();
        if (view == nullptr || !Manager().IsLevelRunning() || Manager().IsFrozen() || view->IsAtRest())
        {
            return true;
        }
        run.Host->Step();
    }
    return false;
}

// Where a cell of the board is on the screen.
inline Engine::Vector2 CellScreenPoint(const Vantrel::Gameplay::Logic::Position& cell)
{
    const Vantrel::Gameplay::View::GameInstanceView& view = *Manager().GameInstanceView;
    const Engine::Vector3 local = Vantrel::Gameplay::View::BoardView::CellPosition(cell);
    return view.Camera->WorldToScreenPoint(view.Board->GetTransform()->TransformPoint(local.XY()));
}

// Swipes one possible swap of the board with the pointer, as a player would, and lets it play
// out; false when the level takes none.
inline bool MakeMove(GameRun& run)
{
    using namespace Vantrel::Gameplay::Logic;
    Settle(run);
    if (!Manager().GameInstanceView || !Manager().GameInstanceView->IsAtRest())
    {
        return false;
    }
    GameInstance& game = *Manager().GameInstance;
    for (const AnyInteraction& interaction : game.Board->PossibleInteractions)
    {
        if (const auto* swap = std::get_if<SwapInteraction>(&interaction))
        {
            const int movesBefore = game.Status->Moves();
            run.Host->Drag(CellScreenPoint(swap->Source->Position()),
                           CellScreenPoint(swap->Target->Position()));
            Settle(run);
            run.Host->Step();
            return game.Status->Moves() < movesBefore;
        }
    }
    return false;
}

// A pointer click on a button, which must be on screen.
inline void ClickButton(GameRun& run, Engine::Button* button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetGameObject()->ActiveInHierarchy()) << button->GetGameObject()->Name();
    run.Host->Tap(*button->GetGameObject());
}

// A tap on a cell of the board, played out.
inline void TapCell(GameRun& run, const Vantrel::Gameplay::Logic::Position& cell)
{
    run.Host->Click(CellScreenPoint(cell));
    Settle(run);
    run.Host->Step();
}

// Counts the flushes of the running game's store that write something, while it lives.
class StoreFlushes
{
public:
    StoreFlushes() { App().Store().OnFlushing.AddListener(this, &StoreFlushes::OnFlushing); }
    ~StoreFlushes() { App().Store().OnFlushing.RemoveListener(this, &StoreFlushes::OnFlushing); }
    StoreFlushes(const StoreFlushes&) = delete;
    StoreFlushes& operator=(const StoreFlushes&) = delete;

    int Count() const { return _count; }

private:
    void OnFlushing(const Engine::PreferenceStore&) { ++_count; }

    int _count = 0;
};

} // namespace GameTests
