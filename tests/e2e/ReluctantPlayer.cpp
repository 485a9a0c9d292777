/*
 * Finds the worst move for the level's goals by trial: Next measures the running game, plays each
 * swap on a scratch clone reset from that game, and turns the cheapest into a gesture. The running
 * game is only read; the clone and the two measurement buffers are kept between calls.
 */
#include "ReluctantPlayer.h"

#include "cli/ABot.h"
#include "cli/GoalProgress.h"
#include "gameplay/GameplayManager.h"
#include "logic/Block.h"
#include "logic/Board.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/inputs/Player.h"

#include <limits>
#include <utility>

namespace EndToEnd
{

using namespace Vantrel::Gameplay::Logic;
using Vantrel::Cli::GoalProgress;

// Defined here, where GameInstance is complete: the unique_ptr to it cannot be destroyed on the
// header's forward declaration alone.
ReluctantPlayer::ReluctantPlayer() = default;
ReluctantPlayer::~ReluctantPlayer() = default;

std::optional<Vantrel::Cli::Gesture> ReluctantPlayer::Next()
{
    const auto& manager = Vantrel::Gameplay::Visuals::GameplayManager::Instance();
    const GameInstance* game = manager.GameInstance.get();
    if (game == nullptr || !manager.IsLevelRunning() || !game->Player->HasInput() ||
        game->Status->CurrentStatus() != EGameStatus::InProgress)
    {
        return std::nullopt;
    }
    // Compared by address: the clone is reused until another level definition is running.
    if (_copy == nullptr || &_copy->LevelDefinition != &game->LevelDefinition)
    {
        _copy = game->Clone();
    }
    GoalProgress::Measure(*game, _before);
    std::pair<int, int> least{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    std::optional<Vantrel::Cli::Gesture> pick;
    const auto& interactions = game->Board->PossibleInteractions;
    for (std::size_t i = 0; i < interactions.size(); ++i)
    {
        const auto* swap = std::get_if<SwapInteraction>(&interactions[i]);
        if (swap == nullptr)
        {
            continue;
        }
        // The copy draws the same refills as the level will: what it shows is what happens.
        _copy->CopyFrom(*game);
        Vantrel::Cli::ABot::Play(*_copy, _copy->Board->PossibleInteractions[i]);
        GoalProgress::Measure(*_copy, _after);
        // Goals weigh before score: (0, 300) beats (1, 50), and (0, 200) beats (0, 300). Of equal
        // swaps the first found stays, since only a strictly smaller cost replaces it.
        const std::pair<int, int> cost{GoalProgress::Done(_before, _after),
                                       _copy->Status->Score() - game->Status->Score()};
        if (cost < least)
        {
            least = cost;
            const Position from = swap->Source->Position();
            Vantrel::Cli::Gesture gesture;
            gesture.Kind = Vantrel::Cli::Gesture::EKind::Swap;
            gesture.X = from.X;
            gesture.Y = from.Y;
            gesture.Direction = Vantrel::Cli::DirectionBetween(from, swap->Target->Position());
            pick = gesture;
        }
    }
    // Empty when the board offers no swap.
    return pick;
}

} // namespace EndToEnd
