/*
 * Holds one running level together with the view that shows it, and can restart both with another
 * seed. Start tears down the old pair through Stop, builds the new game and view, connects them
 * and only then lets the game begin. The queries read either the game or the view. Before the
 * first Start both are empty: IsAtRest, HasEnded and IsStill allow for that, while
 * CellScreenPoint, Summary and Title need a started level.
 */
#include "cli/PlaySession.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "logic/Condition.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/PauseManager.h"
#include "logic/content/BlockLibrary.h"
#include "logic/inputs/Player.h"
#include "logic/states/GameStateMachine.h"
#include "view/BoardView.h"
#include "view/GameInstanceView.h"

#include <fmt/format.h>

namespace Vantrel::Cli
{

using namespace Gameplay;

// Keeps references to the level and the blocks and starts nothing. The settings are stored because
// each Start builds a new view from them.
PlaySession::PlaySession(const Logic::LevelFile& level, const Logic::BlockLibrary& blocks,
                         Scenes::GameViewBuilder::Settings settings)
    : _level(level), _blocks(blocks), _settings(std::move(settings))
{
}

PlaySession::~PlaySession()
{
    Stop();
}

void PlaySession::Stop()
{
    if (_view.Root != nullptr)
    {
        // The view goes first because it was initialized with a reference to the game, which is
        // released last. Flushing carries out the pending destruction now, while that game still
        // exists.
        Engine::GameObject::Destroy(_view.Root);
        if (Engine::World* world = Engine::World::CurrentOrNull())
        {
            world->FlushDestroyed();
        }
        _view = {};
    }
    _game.reset();
}

void PlaySession::Start(std::uint64_t seed)
{
    Stop();
    _seed = seed;
    // The view's own chances (idle animations, throws, hints) follow the seed too.
    Engine::Random::Shared().Seed(seed);
    // The order matters: the view needs a game to attach to, and it must be attached before Start
    // so that it is there for whatever the game does first.
    _game = std::make_unique<Logic::GameInstance>(_level.LogicData, _blocks.Registry(), seed);
    _view = Scenes::GameViewBuilder::Build(_level.LogicData, _settings);
    _view.GameView->Initialize(*_game);
    _game->Start();
}

bool PlaySession::IsAtRest() const
{
    return _view.GameView != nullptr && _view.GameView->IsAtRest();
}

bool PlaySession::HasEnded() const
{
    // A decided status is not enough. Until the state machine has also reached Results the level
    // counts as unfinished, here and in Summary.
    return _game != nullptr && _game->Status->CurrentStatus() != Logic::EGameStatus::InProgress &&
           _game->StateMachine->CurrentStateID() == Logic::EGameStateID::Results;
}

bool PlaySession::IsStill() const
{
    // No view, or one without blocking animations, counts as still, whereas IsAtRest is false
    // without a view. Stillness therefore does not mean that the level is ready for input.
    return _view.GameView == nullptr || !_view.GameView->BlockingAnimations ||
           _view.GameView->BlockingAnimations->RunningCount() == 0;
}

Engine::Vector2 PlaySession::CellScreenPoint(int x, int y) const
{
    // Goes from the cell's place on the board to the world through the board's transform, then to
    // pixels through the camera, so the result holds only while neither of them moves.
    const Engine::Vector3 cell = View::BoardView::CellPosition({x, y, Logic::ELayerID::Main});
    const Engine::Vector2 world = _view.Board->GetTransform()->TransformPoint(cell.XY());
    return _view.GameView->Camera->WorldToScreenPoint(world);
}

std::string PlaySession::Name() const
{
    return fmt::format("{0} (seed {1})", _level.LevelId, _seed);
}

std::string PlaySession::Summary() const
{
    const Logic::GameStatus& status = *_game->Status;
    const int stars = _level.LogicData.StarsConditions.CountStars(status.Score());
    const std::string outcome =
        HasEnded() ? std::string(Logic::ToString(status.CurrentStatus())) : "unfinished";
    std::string text = fmt::format("{0}: {1}, score {2}, {3} moves left, {4} star{5}", Name(), outcome,
                                   status.Score(), status.Moves(), stars, stars == 1 ? "" : "s");
    // The goals are listed from the level file, and the running game is asked how far each has
    // come.
    const auto& conditions = _level.LogicData.VictoryConditions.Conditions;
    for (std::size_t i = 0; i < conditions.size(); ++i)
    {
        const Logic::Condition& condition = conditions[i];
        std::string kinds;
        for (const Logic::BlockDefinition* definition : condition.Definitions)
        {
            // Joins the names with commas: the first is added bare, each later one after ", ".
            kinds += (kinds.empty() ? "" : ", ") + definition->Name;
        }
        const int value = condition.GetStatus(*_game);
        std::string progress;
        if (condition.Type == Logic::EConditionType::FillBoard)
        {
            progress = fmt::format("{0}% of the board filled", value);
        }
        else if (condition.All)
        {
            progress = fmt::format("{0} left of all", value);
        }
        else
        {
            progress = fmt::format("{0} left of {1}", value, condition.Value);
        }
        text += fmt::format("\n  goal {0} ({1}): {2}{3}", i + 1, kinds, progress,
                            condition.IsFulfilled(*_game) ? ", done" : "");
    }
    return text;
}

std::string PlaySession::Title() const
{
    // Reads the game's current moves and score, so the text has to be fetched again when they
    // change.
    const Logic::GameStatus& status = *_game->Status;
    return fmt::format("Burrowburst \u00b7 {0} \u00b7 {1} moves \u00b7 {2} points", _level.LevelId,
                       status.Moves(), status.Score());
}

} // namespace Vantrel::Cli
