/*
 * Turns the simulation results of both bots into a table, as aligned text or as Markdown. Rows
 * come out in the order they were added, and both writers share the helpers that format win rates,
 * moves left and stars, so the two outputs differ in layout and not in figures. The run count,
 * seed and lookahead options serve for the headings alone; nothing is simulated here.
 */
#include "cli/DifficultyTable.h"

#include <fmt/format.h>

namespace Vantrel::Cli
{

namespace
{
// Takes a share from 0 to 1: 0.256 gives "25.6%".
std::string Percent(double share)
{
    return fmt::format("{0:.1f}%", 100.0 * share);
}

// StarShares already gives percentages, so nothing is multiplied here, unlike in Percent. The
// separator is format argument 3 and is used twice: shares of 90, 70 and 40 with "/" give
// "90%/70%/40%".
std::string Stars(const SimulationResult& result, const char* separator)
{
    const std::array<double, 3> shares = DifficultyTable::StarShares(result);
    return fmt::format("{0:.0f}%{3}{1:.0f}%{3}{2:.0f}%", shares[0], shares[1], shares[2], separator);
}

// "-" for a bot that never won, as no win leaves no moves.
std::string MovesLeft(const SimulationResult& result)
{
    return result.Wins == 0 ? std::string("-") : fmt::format("{0:.1f}", result.MeanMovesLeftOnWin);
}
} // namespace

// Result.Stars counts runs by the number of stars earned, and the shares are cumulative. With
// counts 10, 20, 30, 40 for zero to three stars and 100 runs, the shares are 90, 70 and 40.
std::array<double, 3> DifficultyTable::StarShares(const SimulationResult& result)
{
    std::array<double, 3> shares{};
    // No runs would mean a division by zero; the shares stay 0 instead.
    if (result.Runs <= 0)
    {
        return shares;
    }
    for (std::size_t stars = 1; stars <= shares.size(); ++stars)
    {
        int count = 0;
        // Starts at the wanted number of stars, so runs without a star count in the divisor but in
        // no share.
        for (std::size_t i = stars; i < result.Stars.size(); ++i)
        {
            count += result.Stars[i];
        }
        // The factor 100.0 comes first to make the division one of doubles; count / Runs alone
        // would cut to an integer.
        shares[stars - 1] = 100.0 * count / result.Runs;
    }
    return shares;
}

void DifficultyTable::WriteText(std::ostream& out) const
{
    out << fmt::format(
        "Difficulty: {0} runs per level and bot, seed {1}; greedy, and {2}\n", _runs, _seed,
        fmt::format("lookahead depth {0} with {1} rollouts", _lookahead.Depth, _lookahead.Rollouts));
    // The widths of both heading lines must match those of the rows. "moves left" spans two
    // columns: 6 + 1 + 6 = 13.
    out << fmt::format("{0:<12} {1:>5}  {2:>8} {3:>8}  {4:>13}  {5:>17} {6:>17}\n", "", "", "win", "",
                       "moves left", "stars 1+/2+/3+", "");
    out << fmt::format("{0:<12} {1:>5}  {2:>8} {3:>8}  {4:>6} {5:>6}  {6:>17} {7:>17}\n", "level", "moves",
                       "greedy", "lookahd", "greedy", "lookahd", "greedy", "lookahead");
    for (const DifficultyRow& row : _rows)
    {
        out << fmt::format("{0:<12} {1:>5}  {2:>8} {3:>8}  {4:>6} {5:>6}  {6:>17} {7:>17}\n", row.LevelId,
                           row.Moves, Percent(row.Greedy.WinRate), Percent(row.Lookahead.WinRate),
                           MovesLeft(row.Greedy), MovesLeft(row.Lookahead), Stars(row.Greedy, "/"),
                           Stars(row.Lookahead, "/"));
    }
}

void DifficultyTable::WriteMarkdown(std::ostream& out) const
{
    out << "# Difficulty of the levels\n\n";
    // The rollouts are argument 2 and the depth argument 3, the reverse of the order in WriteText.
    out << fmt::format("Made by `match3 difficulty --markdown` ({0} runs per level and bot, seed {1}). The "
                       "greedy bot stands for a casual player: it plays the move whose chains look best "
                       "right now. The lookahead bot stands for a skilled one: it tries every move {2} "
                       "times, each followed by {3} random moves, and plays the one that gets furthest "
                       "with the goals, then scores most.\n\n",
                       _runs, _seed, _lookahead.Rollouts, _lookahead.Depth);
    out << "Moves left are the mean over won runs; the stars are the shares of all runs that earned at least "
           "one, two and three stars.\n\n";
    out << "| Level | Moves | Greedy wins | Lookahead wins | Moves left, greedy | Moves left, lookahead "
           "| Stars, greedy | Stars, lookahead |\n";
    out << "|---|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const DifficultyRow& row : _rows)
    {
        out << fmt::format("| {0} | {1} | {2} | {3} | {4} | {5} | {6} | {7} |\n", row.LevelId, row.Moves,
                           Percent(row.Greedy.WinRate), Percent(row.Lookahead.WinRate), MovesLeft(row.Greedy),
                           MovesLeft(row.Lookahead), Stars(row.Greedy, " / "), Stars(row.Lookahead, " / "));
    }
}

} // namespace Vantrel::Cli
