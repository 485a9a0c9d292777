/*
 * Turns a bot's picks into gestures for the driver, which asks for them through the callback given
 * to it at construction. Next returns nothing unless the level is running and can take a move;
 * otherwise it lets the bot choose and describes the pick by board cell.
 */
#include "cli/BotPlayer.h"

#include "gameplay/GameplayManager.h"
#include "logic/Block.h"
#include "logic/Board.h"
#include "logic/GameStatus.h"
#include "logic/inputs/Player.h"

namespace Vantrel::Cli
{

using namespace Gameplay::Logic;

// The callback holds this, so the object must stay at its address while the driver lives.
BotPlayer::BotPlayer(Engine::IHost& host, const BotOptions& options, std::uint64_t seed)
    : _driver(host, {}, [this] { return Next(); }), _bot(ABot::Create(options, seed))
{
}

std::optional<Gesture> BotPlayer::Next()
{
    const Gameplay::Visuals::GameplayManager& manager = Gameplay::Visuals::GameplayManager::Instance();
    GameInstance* game = manager.GameInstance.get();
    // The null test must come before the tests that go through game. An empty interaction list
    // would leave the bot no index to return.
    if (game == nullptr || !manager.IsLevelRunning() || !game->Player->HasInput() ||
        game->Status->CurrentStatus() != EGameStatus::InProgress || game->Board->PossibleInteractions.empty())
    {
        return std::nullopt;
    }
    const int moves = game->Status->Moves();
    // Counts picks made with no move spent: with 20 moves left, repeated picks give 0, 1, 2, and a
    // drop to 19 or another game starts at 0 again.
    _attempt = game == _game && moves == _movesAtPick ? _attempt + 1 : 0;
    _game = game;
    _movesAtPick = moves;
    const AnyInteraction& interaction = game->Board->PossibleInteractions[_bot->Choose(*game, _attempt)];
    Gesture gesture;
    if (const auto* swap = std::get_if<SwapInteraction>(&interaction))
    {
        const Position from = swap->Source->Position();
        gesture.Kind = Gesture::EKind::Swap;
        gesture.X = from.X;
        gesture.Y = from.Y;
        gesture.Direction = DirectionBetween(from, swap->Target->Position());
    }
    else
    {
        const Position at = std::get<TapInteraction>(interaction).Target->Position();
        gesture.Kind = Gesture::EKind::DoubleTap;
        gesture.X = at.X;
        gesture.Y = at.Y;
    }
    ++_gestures;
    return gesture;
}

} // namespace Vantrel::Cli
