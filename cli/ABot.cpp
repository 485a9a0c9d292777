/*
 * Turns bot descriptions such as "lookahead:2x3" into options and back, builds the bot they
 * describe, and plays a chosen interaction on a game. Parsing and naming share one table of kind
 * names, so the two directions cannot drift apart. Create passes the depth and rollouts on to the
 * lookahead bot alone; the other kinds get just the seed.
 */
#include "cli/ABot.h"

#include "cli/GreedyBot.h"
#include "cli/LookaheadBot.h"
#include "cli/RandomBot.h"
#include "logic/inputs/Player.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace Vantrel::Cli
{

namespace
{
// A new kind needs an entry here and a larger array size: without one it cannot be parsed and
// prints as "unknown".
constexpr std::array<std::pair<EBotKind, std::string_view>, 3> NAMES{
    {{EBotKind::Random, "random"}, {EBotKind::Greedy, "greedy"}, {EBotKind::Lookahead, "lookahead"}}};
} // namespace

Gameplay::Logic::EDirection DirectionBetween(const Gameplay::Logic::Position& from,
                                             const Gameplay::Logic::Position& to)
{
    using Gameplay::Logic::EDirection;
    // A difference in X decides alone, so (2,3) to (3,3) gives Right. Y grows downwards, and two
    // equal positions would give Up.
    if (to.X != from.X)
    {
        return to.X > from.X ? EDirection::Right : EDirection::Left;
    }
    return to.Y > from.Y ? EDirection::Down : EDirection::Up;
}

std::string BotOptions::Name() const
{
    if (Kind != EBotKind::Lookahead)
    {
        return std::string(ToString(Kind));
    }
    return "lookahead:" + std::to_string(Depth) + "x" + std::to_string(Rollouts);
}

std::optional<BotOptions> BotOptions::Parse(std::string_view text)
{
    const std::size_t colon = text.find(':');
    // Without a colon the substring runs to the end, so a bare "greedy" is looked up whole.
    const std::optional<EBotKind> kind = ParseBotKind(text.substr(0, colon));
    if (!kind)
    {
        return std::nullopt;
    }
    BotOptions bot(*kind);
    if (colon == std::string_view::npos)
    {
        return bot;
    }
    // Numbers belong to the lookahead bot, so "greedy:2x3" and even "greedy:" are refused.
    if (*kind != EBotKind::Lookahead)
    {
        return std::nullopt;
    }
    const std::string_view numbers = text.substr(colon + 1);
    const std::size_t times = numbers.find('x');
    if (times == std::string_view::npos)
    {
        return std::nullopt;
    }
    const auto number = [](std::string_view digits, int minimum, int maximum) -> std::optional<int>
    {
        int value = 0;
        const char* end = digits.data() + digits.size();
        const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
        // from_chars stops at the first character it cannot use, so ptr must reach the end: in
        // "2x3x4" the rollouts text is "3x4", which stops at the x and is refused.
        if (digits.empty() || ec != std::errc() || ptr != end || value < minimum || value > maximum)
        {
            return std::nullopt;
        }
        return value;
    };
    // Depth may be 0 but at least one rollout is needed, so "lookahead:0x1" is the smallest
    // accepted form.
    const auto depth = number(numbers.substr(0, times), 0, MAX_DEPTH);
    const auto rollouts = number(numbers.substr(times + 1), 1, MAX_ROLLOUTS);
    if (!depth || !rollouts)
    {
        return std::nullopt;
    }
    bot.Depth = *depth;
    bot.Rollouts = *rollouts;
    return bot;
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
    // Whatever is not a swap must be a tap here; std::get throws for any other alternative.
    return input.DoubleTap(std::get<TapInteraction>(interaction).Target->Position());
}

} // namespace Vantrel::Cli
