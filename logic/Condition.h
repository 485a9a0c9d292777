/*
 * Describes the goals of a level as plain data, with the functions that evaluate them against a
 * GameInstance.
 */
#pragma once

#include "logic/BlockDefinition.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

class GameInstance;

enum class EConditionType : std::int32_t
{
    Remove = 0,
    FillBoard = 1
};

std::string_view ToString(EConditionType value);

// One goal of a level.
struct Condition
{
    EConditionType Type = EConditionType::Remove;
    // Read by Remove goals when All is false: how many blocks must be removed, summed over all
    // Definitions.
    int Value = 10;
    bool All = false;
    // Blocks are matched to these by address, so an equal copy of a definition would not count.
    std::vector<const BlockDefinition*> Definitions;
    std::string Icon;
    std::string IconShadow;

    int GetTarget() const;
    int GetStatus(const GameInstance& game) const;
    bool IsFulfilled(const GameInstance& game) const;
};

struct ConditionGroup
{
    std::vector<Condition> Conditions;

    // At least one condition and every one fulfilled.
    bool IsFulfilled(const GameInstance& game) const;
};

} // namespace Vantrel::Gameplay::Logic
