/*
 * Answers text queries from the page about the running game, each as a JSON string. BeforeFrame
 * and AfterFrame bracket a frame and fill a single shared Record with the host, the first time
 * certain screens appeared and the durations of level frames. bb_test_query reads that Record
 * together with the live UI, board and records, and answers null until AfterFrame has supplied a
 * host. Panels, map markers and the board are looked up afresh on every query, so an answer
 * describes the moment of the call.
 */
#include "web/TestHooks.h"

#include "app/GameApp.h"
#include "cli/ABot.h"
#include "cli/GoalProgress.h"
#include "economy/GameProgressManager.h"
#include "economy/InventoryManager.h"
#include "economy/WalletManager.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/ui/Button.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UIGameplayHudPanel.h"
#include "gameplay/UIGameplayPausePanel.h"
#include "gameplay/UILoosePanel.h"
#include "gameplay/UIWinPanel.h"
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
#include "ui/LevelStarsHandler.h"
#include "ui/UIGenericPopupPanel.h"
#include "ui/UIManager.h"
#include "view/BoardView.h"
#include "view/GameInstanceView.h"
#include "web/BrowserPage.h"

#include <algorithm>
#include <emscripten.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Web::TestHooks
{

namespace
{

using Gameplay::Visuals::GameplayManager;
using nlohmann::json;

struct Record
{
    // Null until the first AfterFrame; bb_test_query checks it before State dereferences it.
    Engine::SdlHost* Host = nullptr;
    double FrameStart = 0.0;
    std::vector<double> LevelFrames; // milliseconds of the frames while a level runs
    // Name to time in milliseconds, written once per name by Moment.
    json Moments = json::object();
    // Owns the text whose pointer bb_test_query returns, so it has to outlive that call.
    std::string Answer;
};

Record& Get()
{
    static Record record;
    return record;
}

// Null covers three cases alike: no UI manager yet, no such panel found, or a panel that exists
// but is hidden. Callers can therefore treat a non-null result as being on screen.
template <typename T> T* Shown()
{
    UIManager* ui = UIManager::Instance();
    T* panel = ui != nullptr ? ui->CheckForInstantiated<T>() : nullptr;
    return panel != nullptr && panel->IsVisible ? panel : nullptr;
}

// A visible map still counts as absent while it is building or its loading overlay is active, so
// no marker is reported before the map is ready for input.
const UIMainMenuLevelsPanel* InteractiveMap()
{
    const UIMainMenuLevelsPanel* map = Shown<UIMainMenuLevelsPanel>();
    return map != nullptr && !map->IsBuilding() && !map->Refs().LoadingOverlay->ActiveSelf() ? map : nullptr;
}

// Searches the spawned regions for the first marker with this level index, skipping empty entries.
// Null when the map is not interactive or no spawned region holds that level.
MapLevelView* Marker(int number)
{
    const UIMainMenuLevelsPanel* map = InteractiveMap();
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

// An empty optional becomes JSON null, so a caller can tell "nowhere on screen" from the point 0,
// 0.
json Point(std::optional<Engine::Vector2> at)
{
    return at ? json{{"x", at->x}, {"y", at->y}} : json();
}

// A missing, inactive or disabled button gives null rather than a point, so a point is given only
// for a button that is active and enabled.
json ButtonPoint(const Engine::Button* button)
{
    if (button == nullptr || !button->IsActiveAndEnabled())
    {
        return json();
    }
    return Point(Engine::HeadlessHost::ScreenPointOf(*button->GetGameObject()));
}

// Goes from the cell's place on the Main layer, in the board's local space, through the board's
// transform to world space, then through the camera to the screen. It dereferences the view
// unchecked, so it must be called only while a level view exists; Move ensures this through
// AtRest.
Engine::Vector2 CellPoint(const Gameplay::Logic::Position& cell)
{
    const Gameplay::View::GameInstanceView& view = *GameplayManager::Instance().GameInstanceView;
    const Engine::Vector3 position =
        Gameplay::View::BoardView::CellPosition({cell.X, cell.Y, Gameplay::Logic::ELayerID::Main});
    return view.Camera->WorldToScreenPoint(view.Board->GetTransform()->TransformPoint(position.XY()));
}

// False also when there is no view or it is disabled, which lets Move use it as its check that the
// view can be dereferenced.
bool AtRest()
{
    const Gameplay::View::GameInstanceView* view = GameplayManager::Instance().GameInstanceView.Get();
    return view != nullptr && view->IsEnabled() && view->IsAtRest();
}

// The swap that does most (best) or least (worst) for the goals, then for the score, judged on a
// copy of the level that draws the same refills; null while the board takes no input.
json Move(bool best)
{
    const GameplayManager& manager = GameplayManager::Instance();
    Gameplay::Logic::GameInstance* game = manager.GameInstance.get();
    if (game == nullptr || !manager.IsLevelRunning() || !AtRest() || !game->Player->HasInput() ||
        game->Status->CurrentStatus() != Gameplay::Logic::EGameStatus::InProgress)
    {
        return json();
    }
    // Kept between calls and cloned again only when the level definition is a different object.
    // Its board state need not be current here, because CopyFrom overwrites it before each trial.
    static std::unique_ptr<Gameplay::Logic::GameInstance> copy;
    if (copy == nullptr || &copy->LevelDefinition != &game->LevelDefinition)
    {
        copy = game->Clone();
    }
    std::vector<int> before, after;
    Cli::GoalProgress::Measure(*game, before);
    std::optional<std::pair<int, int>> chosen;
    json move;
    const auto& interactions = game->Board->PossibleInteractions;
    for (std::size_t i = 0; i < interactions.size(); ++i)
    {
        const auto* swap = std::get_if<Gameplay::Logic::SwapInteraction>(&interactions[i]);
        if (swap == nullptr)
        {
            continue;
        }
        // Every trial starts from the live state, undoing the previous one. It also makes index i
        // refer to the same interaction in the copy as in the live game, which the next line
        // relies on.
        copy->CopyFrom(*game);
        Cli::ABot::Play(*copy, copy->Board->PossibleInteractions[i]);
        Cli::GoalProgress::Measure(*copy, after);
        // Pairs compare by goal progress first and by score only on a tie: (2, 300) beats (1,
        // 900), while (2, 500) beats (2, 300). The comparison below is strict, so among equal
        // swaps the first one stays chosen.
        const std::pair<int, int> value{Cli::GoalProgress::Done(before, after),
                                        copy->Status->Score() - game->Status->Score()};
        if (!chosen || (best ? value > *chosen : value < *chosen))
        {
            chosen = value;
            // The points come from the live game's swap, since the copy's board has already been
            // changed by the trial. If no interaction is a swap, the result stays null.
            move = {{"from", Point(CellPoint(swap->Source->Position()))},
                    {"to", Point(CellPoint(swap->Target->Position()))}};
        }
    }
    return move;
}

// Needs record.Host to be set, which bb_test_query checks first.
json State()
{
    Record& record = Get();
    json state;
    const Engine::World& world = record.Host->GetWorld();
    state["screen"] = {{"width", world.ScreenWidth()}, {"height", world.ScreenHeight()}};
    state["moments"] = record.Moments;
    // HEAP8 views the WebAssembly memory one byte per element, so its length is the memory's
    // current size in bytes.
    state["heapBytes"] = EM_ASM_DOUBLE({ return HEAP8.length; });
    json shown = json::array();
    const auto add = [&shown](bool visible, const char* name)
    {
        if (visible)
        {
            shown.push_back(name);
        }
    };
    add(Shown<UIPrivacyPolicyPanel>() != nullptr, "privacy");
    add(Shown<UIMainMenuPanel>() != nullptr, "title");
    add(InteractiveMap() != nullptr, "map");
    add(Shown<UIMapLevelPanel>() != nullptr, "levelPanel");
    add(Shown<UIGameplayGoalInfoPanel>() != nullptr, "goals");
    add(Shown<UIGameplayHudPanel>() != nullptr, "hud");
    add(Shown<UIGameplayPausePanel>() != nullptr, "pause");
    add(Shown<UIWinPanel>() != nullptr, "win");
    add(Shown<UILoosePanel>() != nullptr, "lose");
    const UIGenericPopupPanel* popup = Shown<UIGenericPopupPanel>();
    add(popup != nullptr, "message");
    state["shown"] = shown;
    state["message"] =
        popup != nullptr && popup->MessageText() != nullptr ? popup->MessageText()->GetText() : "";

    const GameplayManager& manager = GameplayManager::Instance();
    const Gameplay::Logic::GameInstance* game = manager.GameInstance.get();
    // Null when no level is running, so a present object itself means that play is under way.
    state["level"] =
        game != nullptr && manager.IsLevelRunning()
            ? json{{"moves", game->Status->Moves()}, {"score", game->Status->Score()}, {"atRest", AtRest()}}
            : json();

    // The inventory pointer stands for the records as a whole: when it is null, the coins, hearts,
    // privacyAccepted and map keys are left out altogether.
    if (GameApp* app = GameApp::Instance(); app != nullptr && app->Services().Records.Inventory != nullptr)
    {
        state["coins"] = app->Services().Records.Wallet->GetCoins();
        state["hearts"] = app->Services().Records.Inventory->GetHearts();
        state["privacyAccepted"] = app->Services().Records.Inventory->GetAcceptedPrivacyPolicy();
        json levels = json::array();
        // Looks at levels 1 to 3 only. While the map is not interactive Marker finds none of them,
        // and the map key holds an empty array.
        for (int number = 1; number <= 3; ++number)
        {
            const MapLevelView* marker = Marker(number);
            if (marker == nullptr)
            {
                continue;
            }
            int gold = 0;
            // Stars are counted from what is displayed: two active gold star objects out of three
            // give 2.
            for (const auto& star : marker->Refs().StarsHandler->GoldStars)
            {
                gold += star->ActiveSelf() ? 1 : 0;
            }
            levels.push_back({{"number", number},
                              {"available", marker->IsAvailable()},
                              {"stars", gold},
                              {"at", ButtonPoint(marker->Refs().Button.Get())}});
        }
        state["map"] = levels;
    }
    return state;
}

// A key is present only while its panel is visible, and its value is null while the button itself
// cannot be pressed. An absent key thus means no panel, a null value means a panel whose button is
// inactive.
json Buttons()
{
    json buttons = json::object();
    if (const auto* privacy = Shown<UIPrivacyPolicyPanel>())
    {
        buttons["privacy.accept"] = ButtonPoint(privacy->Refs().AcceptButton.Get());
        buttons["privacy.policy"] = ButtonPoint(privacy->Refs().PrivacyPolicyButton.Get());
    }
    if (const auto* title = Shown<UIMainMenuPanel>())
    {
        buttons["title.levels"] = ButtonPoint(title->Refs().LevelsButton.Get());
    }
    if (const auto* level = Shown<UIMapLevelPanel>())
    {
        buttons["levelPanel.play"] = ButtonPoint(level->Refs().PlayButton.Get());
    }
    if (const auto* goals = Shown<UIGameplayGoalInfoPanel>())
    {
        buttons["goals.dismiss"] = ButtonPoint(goals->Refs().GlobalButton.Get());
    }
    if (const auto* hud = Shown<UIGameplayHudPanel>())
    {
        buttons["hud.pause"] = ButtonPoint(hud->Refs().PauseButton.Get());
    }
    if (const auto* pause = Shown<UIGameplayPausePanel>())
    {
        buttons["pause.resume"] = ButtonPoint(pause->ResumeButton.Get());
    }
    if (const auto* win = Shown<UIWinPanel>())
    {
        buttons["win.back"] = ButtonPoint(win->Refs().BackButton.Get());
    }
    if (const auto* popup = Shown<UIGenericPopupPanel>())
    {
        buttons["message.ok"] = ButtonPoint(popup->OkButton());
    }
    if (const auto* lose = Shown<UILoosePanel>())
    {
        buttons["lose.back"] = ButtonPoint(lose->Refs().BackButton.Get());
    }
    return buttons;
}

json Frames()
{
    // Sorts a copy, so the recorded order is kept and later frames can still be appended.
    std::vector<double> frames = Get().LevelFrames;
    if (frames.empty())
    {
        return json{{"count", 0}};
    }
    std::sort(frames.begin(), frames.end());
    const auto at = [&frames](double share)
    {
        // Takes the sorted entry at share times count, rounded down, without interpolating: with
        // 200 frames p50 is index 100 and p99 is index 198; with 10 frames p99 is index 9, the
        // same as max.
        return frames[std::min(frames.size() - 1,
                               static_cast<std::size_t>(share * static_cast<double>(frames.size())))];
    };
    return json{{"count", frames.size()}, {"p50", at(0.5)}, {"p99", at(0.99)}, {"max", frames.back()}};
}

// Only the first call for a name records a time, so AfterFrame can call it every frame and the
// value remains the first occurrence.
void Moment(const char* name)
{
    Record& record = Get();
    if (!record.Moments.contains(name))
    {
        record.Moments[name] = emscripten_get_now();
    }
}

} // namespace

// An absent or empty seed parameter leaves the manager's Seed untouched; ?seed=42 sets it to 42.
void Prepare(Scenes::SceneOptions&)
{
    const std::string seed = AddressParameter("seed");
    if (!seed.empty())
    {
        GameplayManager::Instance().Seed = std::stoull(seed);
    }
}

// Must run before AfterFrame in the same frame, as the duration is measured from the time stored
// here.
void BeforeFrame()
{
    Get().FrameStart = emscripten_get_now();
}

void AfterFrame(Engine::SdlHost& host)
{
    Record& record = Get();
    record.Host = &host;
    // Taken before the panel lookups below, so their cost is not counted in the frame's duration.
    const double spent = emscripten_get_now() - record.FrameStart;
    Moment("firstFrame");
    if (Shown<UIMainMenuPanel>() != nullptr)
    {
        Moment("title");
    }
    if (InteractiveMap() != nullptr)
    {
        Moment("mapInteractive");
    }
    if (GameplayManager::Instance().IsLevelRunning())
    {
        // Grows by one entry per level frame until the "frames.reset" query empties it.
        record.LevelFrames.push_back(spent);
    }
}

} // namespace Vantrel::Web::TestHooks

// C linkage gives the function the plain name the page calls, and EMSCRIPTEN_KEEPALIVE stops the
// linker from dropping it, as no C++ code calls it. A null or unknown query yields the text
// "null". The returned pointer is valid only until the next query replaces Answer, so the caller
// must copy the text, as ccall does for a "string" result.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bb_test_query(const char* what)
{
    using namespace Vantrel::Web::TestHooks;
    const std::string query = what != nullptr ? what : "";
    nlohmann::json answer;
    if (Get().Host == nullptr)
    {
        answer = nullptr;
    }
    else if (query == "state")
    {
        answer = State();
    }
    else if (query == "buttons")
    {
        answer = Buttons();
    }
    else if (query == "move.best" || query == "move.worst")
    {
        answer = Move(query == "move.best");
    }
    else if (query == "frames")
    {
        answer = Frames();
    }
    else if (query == "frames.reset")
    {
        Get().LevelFrames.clear();
        answer = true;
    }
    Get().Answer = answer.dump();
    return Get().Answer.c_str();
}
