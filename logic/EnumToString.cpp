/*
 * Maps values of the ability and game status enumerations to fixed names, one switch for each
 * type. The views point at string literals, so they stay valid for the whole run and callers need
 * not copy them.
 */
#include "logic/AbilityEnums.h"
#include "logic/GameStatusEnums.h"

namespace Vantrel::Gameplay::Logic
{

std::string_view ToString(EAbilityTrigger value)
{
    switch (value)
    {
    case EAbilityTrigger::None:
        return "None";
    case EAbilityTrigger::Matched:
        return "Matched";
    case EAbilityTrigger::Removed:
        return "Removed";
    case EAbilityTrigger::Tapped:
        return "Tapped";
    }
    // Reached by a value without a case, such as an integer cast to the type. With no default
    // label, compilers that check switches over enumerations can report a forgotten enumerator.
    return "Unknown";
}

std::string_view ToString(EAbilityType value)
{
    switch (value)
    {
    case EAbilityType::None:
        return "None";
    case EAbilityType::GroupRemoval:
        return "GroupRemoval";
    case EAbilityType::LayerRemoval:
        return "LayerRemoval";
    case EAbilityType::LineRemoval:
        return "LineRemoval";
    case EAbilityType::NeighborRemoval:
        return "NeighborRemoval";
    case EAbilityType::RandomRemoval:
        return "RandomRemoval";
    case EAbilityType::RectRemoval:
        return "RectRemoval";
    case EAbilityType::GlobalRemoval:
        return "GlobalRemoval";
    case EAbilityType::RandomTransform:
        return "RandomTransform";
    }
    return "Unknown";
}

std::string_view ToString(EGameStatus value)
{
    switch (value)
    {
    case EGameStatus::InProgress:
        return "InProgress";
    case EGameStatus::Victory:
        return "Victory";
    case EGameStatus::Defeat:
        return "Defeat";
    }
    return "Unknown";
}

// Victory and Defeat read the same here as for EGameStatus, so the text alone does not tell which
// type it came from.
std::string_view ToString(EEndGameReason value)
{
    switch (value)
    {
    case EEndGameReason::Victory:
        return "Victory";
    case EEndGameReason::Defeat:
        return "Defeat";
    }
    return "Unknown";
}

} // namespace Vantrel::Gameplay::Logic
