#pragma once

#include "logic/Condition.h"
#include "logic/GameInstance.h"

#include <vector>

namespace Vantrel::Cli
{

// How much is left to do for a level's goals, in finer steps than the goals' own status: every
// stage of a multi-stage blocker counts, and so does every row that a droppable still has to
// fall. 0 once a goal is met.
class GoalProgress
{
public:
    // Work left for one goal: a Remove goal's blocks still to remove (a goal over every block of
    // some kinds: the hits they still take), times the board's height for droppables, less the
    // rows the lowest droppables on the board have come down; a FillBoard goal's missing percent.
    static int Remaining(const Gameplay::Logic::GameInstance& game,
                         const Gameplay::Logic::Condition& condition);
    // Remaining for each goal of the level, in the level's order, into `work`.
    static void Measure(const Gameplay::Logic::GameInstance& game, std::vector<int>& work);
    // The share of the work left in `before` that is done in `after`, in thousandths, summed over
    // the goals: 1000 per goal completed, less than 0 for a goal that went back.
    static int Done(const std::vector<int>& before, const std::vector<int>& after);

    static constexpr int PER_GOAL = 1000;
};

} // namespace Vantrel::Cli
