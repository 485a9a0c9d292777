#pragma once

#include "logic/GameInstance.h"
#include "logic/Interactions.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Cli
{

enum class EBotKind
{
    Random,
    Greedy,
    Lookahead
};

std::optional<EBotKind> ParseBotKind(std::string_view name);
// The direction of a swap from one cell to its neighbour.
Gameplay::Logic::EDirection DirectionBetween(const Gameplay::Logic::Position& from,
                                             const Gameplay::Logic::Position& to);
std::string_view ToString(EBotKind kind);

// Which bot plays, and how far the lookahead bot looks.
struct BotOptions
{
    // Continuations played from the position after each candidate move, and the random moves
    // each plays after it (fewer when the level ends first).
    static constexpr int DEFAULT_ROLLOUTS = 3;
    static constexpr int DEFAULT_DEPTH = 2;
    // Upper bounds of --depth and --rollouts: a turn of the lookahead bot costs depth x rollouts
    // turns for every candidate move.
    static constexpr int MAX_DEPTH = 50;
    static constexpr int MAX_ROLLOUTS = 100;

    BotOptions(EBotKind kind = EBotKind::Greedy) : Kind(kind) {}

    EBotKind Kind;
    int Depth = DEFAULT_DEPTH;
    int Rollouts = DEFAULT_ROLLOUTS;

    // "random", "greedy", or "lookahead:DxR" (depth D, R rollouts).
    std::string Name() const;
    // A bot by Name() ("lookahead" alone takes the default depth and rollouts); nullopt when the
    // text names no bot or its numbers are out of bounds.
    static std::optional<BotOptions> Parse(std::string_view text);
    bool operator==(const BotOptions&) const = default;
};

// A simulated player: picks one of the board's possible interactions each turn.
class ABot
{
public:
    virtual ~ABot() = default;

    // An index into game.Board->PossibleInteractions (which is not empty). `attempt` counts the
    // picks since the last move was spent; a bot whose pick did not end the turn gets another.
    virtual std::size_t Choose(Gameplay::Logic::GameInstance& game, int attempt) = 0;

    static std::unique_ptr<ABot> Create(const BotOptions& options, std::uint64_t seed);
    // Plays one interaction through the player's turn input, as the touch handler would (a drag
    // for a swap, a double tap for a tap); whether the gesture was taken.
    static bool Play(Gameplay::Logic::GameInstance& game, const Gameplay::Logic::AnyInteraction& interaction);
};

} // namespace Vantrel::Cli
