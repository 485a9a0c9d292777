#pragma once

#include "cli/ABot.h"
#include "cli/Simulator.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

// One level's line of the difficulty table: how the casual (greedy) and the skilled (lookahead)
// bot fare on it.
struct DifficultyRow
{
    std::string LevelId;
    int Moves = 0;
    SimulationResult Greedy;
    SimulationResult Lookahead;
};

// The bots over every level: win rates, moves left on a win and star shares, as text for the
// terminal or as the Markdown page that the README links.
class DifficultyTable
{
public:
    DifficultyTable(int runs, std::uint64_t seed, const BotOptions& lookahead)
        : _runs(runs), _seed(seed), _lookahead(lookahead)
    {
    }

    void Add(DifficultyRow row) { _rows.push_back(std::move(row)); }
    const std::vector<DifficultyRow>& Rows() const { return _rows; }

    // Percent of all runs that earned at least one, two and three stars.
    static std::array<double, 3> StarShares(const SimulationResult& result);

    void WriteText(std::ostream& out) const;
    void WriteMarkdown(std::ostream& out) const;

private:
    int _runs;
    std::uint64_t _seed;
    BotOptions _lookahead;
    std::vector<DifficultyRow> _rows;
};

} // namespace Vantrel::Cli
