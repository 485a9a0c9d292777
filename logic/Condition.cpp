/*
 * Measures the goals of a level against the running game. GetStatus computes a number from the
 * board or the removal counts, GetTarget gives the number at which the goal is met, and
 * IsFulfilled compares the two. Nothing is cached, so each call reflects the game as it stands.
 */
#include "logic/Condition.h"

#include "logic/Board.h"
#include "logic/GameInstance.h"
#include "logic/MetricsManager.h"

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Gameplay::Logic
{

std::string_view ToString(EConditionType value)
{
    switch (value)
    {
    case EConditionType::Remove:
        return "Remove";
    case EConditionType::FillBoard:
        return "FillBoard";
    }
    return "Unknown";
}

// Remove goals count down to 0 and FillBoard goals climb to 100, so the target does not depend on
// Value.
int Condition::GetTarget() const
{
    switch (Type)
    {
    case EConditionType::Remove:
        return 0;
    case EConditionType::FillBoard:
        return 100;
    }
    throw std::invalid_argument("Unsupported condition type");
}

int Condition::GetStatus(const GameInstance& game) const
{
    const Board& board = *game.Board;
    switch (Type)
    {
    case EConditionType::Remove:
    {
        // With All set, Value is ignored and the goal is what still lies on the board.
        if (All)
        {
            int remaining = 0;
            for (const BlockDefinition* definition : Definitions)
            {
                remaining += board.CountDefinition(definition);
            }
            return remaining;
        }
        int removed = 0;
        for (const BlockDefinition* definition : Definitions)
        {
            removed += game.MetricsManager->GetRemovedCount(*definition);
        }
        // Held at 0 so that removing too many still equals the target: with Value 10, counts of 4
        // and 3 leave 3, while 8 and 5 give 0 rather than -3.
        return std::max(0, Value - removed);
    }
    case EConditionType::FillBoard:
    {
        int playable = 0;
        int filled = 0;
        for (int x = 0; x < board.Width; ++x)
        {
            for (int y = 0; y < board.Height; ++y)
            {
                const ECellType type = board.GetCellType(x, y);
                // Cells of other types are left out of both counts, so they cannot keep the goal
                // from reaching 100.
                if (type != ECellType::Default && type != ECellType::Empty)
                {
                    continue;
                }
                ++playable;
                for (const BlockDefinition* definition : Definitions)
                {
                    const Block* block = board.GetLayer(definition->LayerID).GetBlock(x, y);
                    if (block != nullptr && block->Definition() == definition)
                    {
                        ++filled;
                        // A cell counts once even if several definitions match on it, which keeps
                        // filled from exceeding playable.
                        break;
                    }
                }
            }
        }
        // Integer division rounds down, so 100 needs every playable cell: 79 of 80 gives 98. The
        // zero check avoids dividing by zero and leaves such a goal unmet.
        return playable == 0 ? 0 : (100 * filled) / playable;
    }
    }
    throw std::invalid_argument("Unsupported condition type");
}

bool Condition::IsFulfilled(const GameInstance& game) const
{
    return GetStatus(game) == GetTarget();
}

bool ConditionGroup::IsFulfilled(const GameInstance& game) const
{
    // std::all_of is true for an empty range, so without this check a level without goals would
    // count as won at once.
    if (Conditions.empty())
    {
        return false;
    }
    return std::all_of(Conditions.begin(), Conditions.end(),
                       [&game](const Condition& condition) { return condition.IsFulfilled(game); });
}

} // namespace Vantrel::Gameplay::Logic
