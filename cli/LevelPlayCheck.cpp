/*
 * Goes through the levels of the content and adds warnings to the report, never errors. For each
 * level it first weighs the spawn sheet by colour, then lets the greedy bot play a few short games
 * with fixed seeds through a Simulator. The seeds depend only on the run number, so the same
 * content is played from the same seeds at each check.
 */
#include "cli/LevelPlayCheck.h"

#include "cli/Simulator.h"

#include <fmt/format.h>
#include <map>

namespace Vantrel::Cli
{

using namespace Gameplay::Logic;

namespace
{
// The colour group holding more than half of the sheet's weight, if any, and its whole percent.
bool FindDominantColour(const BlockSheetDefinition& sheet, EBlockGroup& colour, long long& percent)
{
    // The total takes in every entry, but only groups that can chain compete for the majority, so
    // heavy non-chaining blocks lower a colour's share.
    std::map<EBlockGroup, long long> weights;
    long long total = 0;
    for (const BlockSpawnChanceDefinition& entry : sheet.SpawnChances)
    {
        total += entry.Weight;
        if (EBlockGroupExt::CanChain(entry.Block->BlockGroup))
        {
            weights[entry.Block->BlockGroup] += entry.Weight;
        }
    }
    if (total <= 0)
    {
        return false;
    }
    for (const auto& [group, weight] : weights)
    {
        // Strictly more than half, so at most one group can qualify and the map's order does not
        // matter. A weight of 60 out of 110 passes (120 > 110) and is given as 54%; 50 out of 100
        // does not pass.
        if (2 * weight > total)
        {
            colour = group;
            percent = 100 * weight / total;
            return true;
        }
    }
    return false;
}
} // namespace

bool LevelPlayCheck::Run(const std::filesystem::path&, const ContentSet* puzzle, ContentReport& report) const
{
    // False tells the caller that there was nothing to check.
    if (puzzle == nullptr || puzzle->Levels().empty())
    {
        return false;
    }
    for (const LevelEntry& entry : puzzle->Levels())
    {
        const GameLevelLogicDefinition& level = entry.Level.LogicData;
        const std::string file = entry.Path.string();
        EBlockGroup colour = EBlockGroup::Blue;
        long long percent = 0;
        if (FindDominantColour(level.BlockSheet, colour, percent))
        {
            report.Warnings.push_back(
                {file, "LogicData.BlockSheet",
                 fmt::format("{0} holds {1}% of the spawn sheet's weight: refills keep matching by "
                             "themselves and cascades run long",
                             ToString(colour), percent)});
        }
        const Simulator simulator(level, puzzle->Blocks().Registry(), EBotKind::Greedy);
        for (int run = 0; run < SHORT_RUNS; ++run)
        {
            const RunResult result =
                simulator.PlayOne(Simulator::GameSeed(1, run), Simulator::BotSeed(1, run), SHORT_RUN_TURNS);
            if (result.Stuck)
            {
                report.Warnings.push_back(
                    {file, "LogicData.Board",
                     fmt::format(
                         "after {0} turns of a short greedy run (seed 1, run {1}) the bot met a board "
                         "with no move it could play: the level may be unplayable",
                         result.Turns, run)});
                // One warning per level is enough, so the remaining runs are skipped.
                break;
            }
        }
    }
    return true;
}

} // namespace Vantrel::Cli
