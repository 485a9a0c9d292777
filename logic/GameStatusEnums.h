/*
 * Names the outcomes of a level, both while it runs and when it ends.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Gameplay::Logic
{

enum class EGameStatus : std::int32_t
{
    InProgress = 0,
    Victory = 1,
    Defeat = 2
};

// Shares its numbers with EGameStatus but has no InProgress.
enum class EEndGameReason : std::int32_t
{
    Victory = 1,
    Defeat = 2
};

std::string_view ToString(EGameStatus value);
std::string_view ToString(EEndGameReason value);

} // namespace Vantrel::Gameplay::Logic
