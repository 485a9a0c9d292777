#pragma once

#include "cli/Simulator.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Vantrel::Cli
{

// One share of a simulation's runs, `--shard I/N`: shard I of N plays the runs from
// runs * (I - 1) / N up to runs * I / N. Every run's seeds follow from its index alone, so the
// shards together play exactly the runs of the whole.
struct RunShard
{
    int Index = 1;
    int Count = 1;

    // "I/N" with 1 <= I <= N <= MAX_SHARDS; UsageError otherwise.
    static RunShard Parse(std::string_view text);
    std::string ToString() const { return std::to_string(Index) + "/" + std::to_string(Count); }
    int First(int runs) const;
    int Last(int runs) const;

    static constexpr int MAX_SHARDS = 100'000;
};

// The totals as the JSON that shards print and `match3 merge` adds up: whole numbers only.
nlohmann::ordered_json TotalsToJson(const RunTotals& totals);
// Throws std::invalid_argument naming the field that is missing or wrong.
RunTotals TotalsFromJson(const nlohmann::json& json);

// The figures of a simulation (without time and threads, which belong to one process), in the
// order that simulate --json and difficulty --json print them.
void WriteFigures(const SimulationResult& result, nlohmann::ordered_json& json);

} // namespace Vantrel::Cli
