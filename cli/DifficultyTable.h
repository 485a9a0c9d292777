#pragma once

#include "cli/ABot.h"
#include "cli/RunShard.h"
#include "cli/Simulator.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

// One level of the difficulty table: the totals of every bot of the ladder on it.
struct DifficultyRow
{
    std::string LevelId;
    int Moves = 0;
    // What the level brings that no level before it had (block kinds, goal kinds).
    std::vector<std::string> Introduces;
    // In the order of the table's bots.
    std::vector<RunTotals> Totals;
};

// The ladder of bots over every level: win rates with their intervals, attempts, cascades, moves
// left and star shares, as text for the terminal, a Markdown page, JSON (mergeable across shards)
// or an SVG picture of the season's curve.
class DifficultyTable
{
public:
    DifficultyTable(int runs, std::uint64_t seed, std::vector<BotOptions> bots)
        : _runs(runs), _seed(seed), _bots(std::move(bots))
    {
    }

    void Add(DifficultyRow row) { _rows.push_back(std::move(row)); }
    const std::vector<DifficultyRow>& Rows() const { return _rows; }
    const std::vector<BotOptions>& Bots() const { return _bots; }

    // Percent of all runs that earned at least one, two and three stars.
    static std::array<double, 3> StarShares(const SimulationResult& result);
    // Percent of all runs that earned exactly one, two and three stars.
    static std::array<double, 3> ExactStarShares(const SimulationResult& result);

    // What a designer should look at, one line each: a level that plays itself, a stronger bot
    // with fewer three-star results than a weaker one, a win without a star.
    std::vector<std::string> Warnings(const DifficultyRow& row) const;
    // The random bot's figures of a row, when the ladder has it.
    std::optional<SimulationResult> Autoplay(const DifficultyRow& row) const;

    void WriteText(std::ostream& out) const;
    void WriteMarkdown(std::ostream& out) const;
    // With a shard, the mergeable form (the totals of every level and bot).
    void WriteJson(std::ostream& out, const std::optional<RunShard>& shard) const;
    void WritePlot(std::ostream& out) const;

    // A table read from the mergeable JSON of WriteJson; throws std::invalid_argument.
    static DifficultyTable FromJson(const nlohmann::json& json);
    // Adds the totals of another shard of the same table; throws std::invalid_argument when the
    // two are not shares of one run.
    void Merge(const DifficultyTable& other);

    // Bands of the level plan (docs/level-plan.md), in win rates of the casual (greedy) bot.
    struct Band
    {
        const char* Name;
        double Low;
        double High;
    };
    static constexpr std::array<Band, 3> BANDS{
        {{"easy", 0.85, 1.0}, {"medium", 0.45, 0.85}, {"hard", 0.15, 0.55}}};

private:
    int _runs;
    std::uint64_t _seed;
    std::vector<BotOptions> _bots;
    std::vector<DifficultyRow> _rows;
};

} // namespace Vantrel::Cli
