#pragma once

#include "logic/GameInstance.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Vantrel::Cli
{

enum class EBotKind
{
    Random,
    Greedy
};

std::optional<EBotKind> ParseBotKind(std::string_view name);
std::string_view ToString(EBotKind kind);

// A simulated player: picks one of the board's possible interactions each turn.
class ABot
{
public:
    virtual ~ABot() = default;

    // An index into game.Board->PossibleInteractions (which is not empty). `attempt` counts the
    // picks since the last move was spent; a bot whose pick did not end the turn gets another.
    virtual std::size_t Choose(Gameplay::Logic::GameInstance& game, int attempt) = 0;

    static std::unique_ptr<ABot> Create(EBotKind kind, std::uint64_t seed);
};

} // namespace Vantrel::Cli
