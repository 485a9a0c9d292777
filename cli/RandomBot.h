#pragma once

#include "cli/ABot.h"
#include "logic/Random.h"

namespace Vantrel::Cli
{

// Plays a uniformly random possible interaction, drawn from its own generator.
class RandomBot final : public ABot
{
public:
    explicit RandomBot(std::uint64_t seed) : _random(seed) {}

    std::size_t Choose(Gameplay::Logic::GameInstance& game, int attempt) override;

private:
    Gameplay::Logic::Random _random;
};

} // namespace Vantrel::Cli
