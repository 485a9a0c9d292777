#include "cli/ABot.h"

#include "cli/GreedyBot.h"
#include "cli/RandomBot.h"

namespace Vantrel::Cli
{

std::optional<EBotKind> ParseBotKind(std::string_view name)
{
    if (name == "random")
    {
        return EBotKind::Random;
    }
    if (name == "greedy")
    {
        return EBotKind::Greedy;
    }
    return std::nullopt;
}

std::string_view ToString(EBotKind kind)
{
    return kind == EBotKind::Random ? "random" : "greedy";
}

std::unique_ptr<ABot> ABot::Create(EBotKind kind, std::uint64_t seed)
{
    if (kind == EBotKind::Random)
    {
        return std::make_unique<RandomBot>(seed);
    }
    return std::make_unique<GreedyBot>(seed);
}

} // namespace Vantrel::Cli
