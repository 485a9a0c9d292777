/*
 * Names, creates and drives the simulated players. One table maps bot kinds to their names in both
 * directions, and a switch turns the chosen options into a bot. The bot only picks an interaction;
 * it is carried out here, as a gesture on the player's turn input.
 */
#include "cli/ABot.h"

#include "cli/GreedyBot.h"
#include "cli/LookaheadBot.h"
#include "cli/RandomBot.h"
#include "logic/inputs/Player.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace Vantrel::Cli
{

namespace
{
constexpr std::array<std::pair<EBotKind, std::string_view>, 3> NAMES{
    {{EBotKind::Random, "random"}, {EBotKind::Greedy, "greedy"}, {EBotKind::Lookahead, "lookahead"}}};
} // namespace

Gameplay::Logic::EDirection DirectionBetween(const Gameplay::Logic::Position& from,
                                             const Gameplay::Logic::Position& to)
{
    using Gameplay::Logic::EDirection;
    // X is compared first, so cells that differ on both axes give a horizontal direction, and
    // equal cells give Up. Y grows downwards: from (4, 5) to (4, 6) is Down.
    if (to.X != from.X)
    {
        return to.X > from.X ? EDirection::Right : EDirection::Left;
    }
    return to.Y > from.Y ? EDirection::Down : EDirection::Up;
}

std::optional<EBotKind> ParseBotKind(std::string_view name)
{
    for (const auto& [kind, text] : NAMES)
    {
        if (text == name)
        {
            return kind;
        }
    }
    return std::nullopt;
}

std::string_view ToString(EBotKind kind)
{
    for (const auto& [candidate, text] : NAMES)
    {
        if (candidate == kind)
        {
            return text;
        }
    }
    return "unknown";
}

std::unique_ptr<ABot> ABot::Create(const BotOptions& options, std::uint64_t seed)
{
    // Depth and rollouts reach only the lookahead bot; the other two take just the seed.
    switch (options.Kind)
    {
    case EBotKind::Random:
        return std::make_unique<RandomBot>(seed);
    case EBotKind::Greedy:
        return std::make_unique<GreedyBot>(seed);
    case EBotKind::Lookahead:
        return std::make_unique<LookaheadBot>(seed, options.Depth, options.Rollouts);
    }
    throw std::invalid_argument("Unknown bot kind");
}

bool ABot::Play(Gameplay::Logic::GameInstance& game, const Gameplay::Logic::AnyInteraction& interaction)
{
    using namespace Gameplay::Logic;
    ATurnInput& input = *game.Player->Input;
    if (const auto* swap = std::get_if<SwapInteraction>(&interaction))
    {
        const Position from = swap->Source->Position();
        return input.Match(from, DirectionBetween(from, swap->Target->Position()));
    }
    // With a swap ruled out, std::get throws for anything but a tap.
    return input.DoubleTap(std::get<TapInteraction>(interaction).Target->Position());
}

} // namespace Vantrel::Cli
