/*
 * Turns each victory condition of a running game into one whole number of work left, and compares
 * two lists of such numbers to tell how far the goals moved. Measure fills the caller's list by
 * asking Remaining for each condition. Done pairs a list taken before some play with one taken
 * after it, by index, so both must come from the same level. Nothing is stored here between calls.
 */
#include "cli/GoalProgress.h"

#include "logic/Board.h"

#include <algorithm>
#include <array>
#include <functional>

namespace Vantrel::Cli
{

using namespace Gameplay::Logic;

namespace
{
// The hits a block of this kind takes before it is gone: one, and one more per stage it turns into.
int Stages(const BlockDefinition* definition)
{
    // The bound ends the walk even if a chain of OnDestroy links leads back to itself.
    constexpr int MAX_STAGES = 16;
    int stages = 1;
    for (const BlockDefinition* next = definition->OnDestroy; next != nullptr && stages < MAX_STAGES;
         next = next->OnDestroy)
    {
        ++stages;
    }
    return stages;
}

bool CountsFor(const Condition& condition, const BlockDefinition& definition)
{
    return std::any_of(condition.Definitions.begin(), condition.Definitions.end(),
                       [&](const BlockDefinition* goal) {
                           // Kinds match by group and type, so two separate definitions of the
                           // same kind count as one.
                           return goal->BlockGroup == definition.BlockGroup &&
                                  goal->BlockType == definition.BlockType;
                       });
}

// Rows come down by the lowest `needed` droppables of the goal's kinds on the board.
int DroppableDescent(const Board& board, const Condition& condition, int needed)
{
    // One slot per cell, which leaves room for a droppable in every cell without allocating.
    std::array<int, GameplayConsts::CELL_COUNT> rows{};
    std::size_t count = 0;
    for (const Block* block : board.GetLayer(ELayerID::Main).ActiveBlocks())
    {
        if (EBlockTypeExt::IsDroppable(block->Definition()->BlockType) &&
            CountsFor(condition, *block->Definition()))
        {
            // Y grows downwards, so a droppable in the top row already scores 1, ahead of one that
            // is not on the board yet.
            rows[count++] = block->Position().Y + 1;
        }
    }
    // Largest first, so that the loop below takes the lowest droppables.
    std::sort(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(count), std::greater<>());
    int descent = 0;
    for (std::size_t i = 0; i < count && static_cast<int>(i) < needed; ++i)
    {
        descent += rows[i];
    }
    return descent;
}

bool HasDroppable(const Condition& condition)
{
    return std::any_of(condition.Definitions.begin(), condition.Definitions.end(),
                       [](const BlockDefinition* goal)
                       { return EBlockTypeExt::IsDroppable(goal->BlockType); });
}
} // namespace

int GoalProgress::Remaining(const GameInstance& game, const Condition& condition)
{
    const Board& board = *game.Board;
    if (condition.Type == EConditionType::FillBoard)
    {
        return condition.GetTarget() - condition.GetStatus(game);
    }
    if (condition.All)
    {
        int hits = 0;
        for (const BlockDefinition* definition : condition.Definitions)
        {
            hits += board.CountDefinition(definition) * Stages(definition);
        }
        return hits;
    }
    const int remaining = condition.GetStatus(game);
    if (remaining == 0 || !HasDroppable(condition))
    {
        return remaining;
    }
    // With 2 left, a height of 9 and droppables at Y 5 and 3, this is 18 - (6 + 4) = 8.
    return remaining * board.Height - DroppableDescent(board, condition, remaining);
}

void GoalProgress::Measure(const GameInstance& game, std::vector<int>& work)
{
    work.clear();
    for (const Condition& condition : game.LevelDefinition.VictoryConditions.Conditions)
    {
        work.push_back(Remaining(game, condition));
    }
}

int GoalProgress::Done(const std::vector<int>& before, const std::vector<int>& after)
{
    int done = 0;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
    {
        // Going from 8 to 6 gives 250. The divisor is at least 1 for a goal already met, and a
        // goal going from 0 to 3 would give -3000, which the clamp holds at -1000.
        const long long share =
            static_cast<long long>(before[i] - after[i]) * PER_GOAL / std::max(before[i], 1);
        done += static_cast<int>(std::clamp<long long>(share, -PER_GOAL, PER_GOAL));
    }
    return done;
}

} // namespace Vantrel::Cli
