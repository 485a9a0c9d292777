/*
 * Divides a simulation into shards and carries their raw totals between processes as JSON. Parse
 * reads the share from the command line, and First and Last turn it into a half-open range of run
 * indices. TotalsToJson and TotalsFromJson are a pair that must use the same keys; the reader
 * checks what it is given, because the figures are later derived from these totals. WriteFigures
 * prints the derived figures, which are for reading and not for adding up.
 */
#include "cli/RunShard.h"

#include "cli/UsageError.h"

#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>

namespace Vantrel::Cli
{

namespace
{
// Succeeds only when the whole text is one int. "3x" stops before the end, an empty text has no
// digits, and a number too large for int sets `ec`; all three give nullopt. A minus sign is
// accepted here, so callers check the range themselves.
std::optional<int> Number(std::string_view digits)
{
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || ec != std::errc() || ptr != end)
    {
        return std::nullopt;
    }
    return value;
}

// Reads one whole number of at least 0. A value written as 3.0 is refused too, because the JSON
// library stores it as a floating-point number. The message carries the key, so the user learns
// which total is bad.
long long Count(const nlohmann::json& json, const char* key)
{
    const auto it = json.find(key);
    if (it == json.end() || !it->is_number_integer() || it->get<long long>() < 0)
    {
        throw std::invalid_argument(std::string("totals.") + key + " is missing or not a count");
    }
    return it->get<long long>();
}
} // namespace

RunShard RunShard::Parse(std::string_view text)
{
    // The split is at the first slash: "1/2/3" leaves "2/3" as the count, which Number refuses.
    const std::size_t slash = text.find('/');
    const std::optional<int> index =
        slash == std::string_view::npos ? std::nullopt : Number(text.substr(0, slash));
    const std::optional<int> count =
        slash == std::string_view::npos ? std::nullopt : Number(text.substr(slash + 1));
    // The two presence tests come first, because the later ones read the values.
    if (!index || !count || *count < 1 || *count > MAX_SHARDS || *index < 1 || *index > *count)
    {
        throw UsageError("--shard must be I/N with 1 <= I <= N <= " + std::to_string(MAX_SHARDS) + ", not '" +
                         std::string(text) + "'");
    }
    return {*index, *count};
}

// The product is taken in 64 bits, as runs times the shard index can exceed an int. With 10 runs
// and 3 shards the shards start at 0, 3 and 6.
int RunShard::First(int runs) const
{
    return static_cast<int>(static_cast<long long>(runs) * (Index - 1) / Count);
}

// One past the shard's last run. It equals First of the next shard, so the ranges meet without gap
// or overlap: 10 runs in 3 shards end at 3, 6 and 10. With more shards than runs some ranges are
// empty.
int RunShard::Last(int runs) const
{
    return static_cast<int>(static_cast<long long>(runs) * Index / Count);
}

nlohmann::ordered_json TotalsToJson(const RunTotals& totals)
{
    nlohmann::ordered_json json;
    json["runs"] = totals.Runs;
    json["wins"] = totals.Wins;
    json["stuck"] = totals.Stuck;
    json["shuffles"] = totals.Shuffles;
    json["turns"] = totals.Turns;
    json["score"] = totals.Score;
    json["movesLeft"] = totals.MovesLeft;
    json["movesLeftOnWin"] = totals.MovesLeftOnWin;
    json["stars"] = totals.Stars;
    json["winsWithoutStar"] = totals.WinsWithoutStar;
    json["ownProgress"] = totals.OwnProgress;
    json["cascadeProgress"] = totals.CascadeProgress;
    // [score, wins] pairs, lowest score first.
    nlohmann::ordered_json scores = nlohmann::ordered_json::array();
    for (const auto& [score, count] : totals.WinScores)
    {
        // Pairs keep the score a number; as an object key it would have to become a string.
        scores.push_back({score, count});
    }
    json["winScores"] = std::move(scores);
    return json;
}

RunTotals TotalsFromJson(const nlohmann::json& json)
{
    if (!json.is_object())
    {
        throw std::invalid_argument("totals is missing or not an object");
    }
    RunTotals totals;
    totals.Runs = Count(json, "runs");
    totals.Wins = Count(json, "wins");
    totals.Stuck = Count(json, "stuck");
    totals.Shuffles = Count(json, "shuffles");
    totals.Turns = Count(json, "turns");
    totals.Score = Count(json, "score");
    totals.MovesLeft = Count(json, "movesLeft");
    totals.MovesLeftOnWin = Count(json, "movesLeftOnWin");
    totals.WinsWithoutStar = Count(json, "winsWithoutStar");
    totals.OwnProgress = Count(json, "ownProgress");
    totals.CascadeProgress = Count(json, "cascadeProgress");
    const auto stars = json.find("stars");
    // The length must match the fixed array in RunTotals, which the loop below fills by index.
    if (stars == json.end() || !stars->is_array() || stars->size() != totals.Stars.size())
    {
        throw std::invalid_argument("totals.stars is not a list of four counts");
    }
    for (std::size_t i = 0; i < totals.Stars.size(); ++i)
    {
        if (!(*stars)[i].is_number_integer() || (*stars)[i].get<long long>() < 0)
        {
            throw std::invalid_argument("totals.stars is not a list of four counts");
        }
        totals.Stars[i] = (*stars)[i].get<long long>();
    }
    const auto scores = json.find("winScores");
    if (scores == json.end() || !scores->is_array())
    {
        throw std::invalid_argument("totals.winScores is not a list of [score, wins] pairs");
    }
    long long wins = 0;
    for (const auto& pair : *scores)
    {
        // Shape and type are tested before any value is read. A score may be negative but must fit
        // the int key of WinScores, and a pair with no wins is refused.
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() ||
            !pair[1].is_number_integer() || pair[1].get<long long>() < 1 ||
            pair[0].get<long long>() < std::numeric_limits<int>::min() ||
            pair[0].get<long long>() > std::numeric_limits<int>::max())
        {
            throw std::invalid_argument("totals.winScores is not a list of [score, wins] pairs");
        }
        // Adding rather than assigning merges a repeated score: [500,2] and [500,1] give 3 wins at
        // 500.
        totals.WinScores[pair[0].get<int>()] += pair[1].get<long long>();
        wins += pair[1].get<long long>();
    }
    // RunTotals::Add enters each win in WinScores once, so the pairs must add up to the wins.
    // Simulator::Summarize relies on this when it walks the scores to find a percentile.
    if (wins != totals.Wins || totals.Wins > totals.Runs)
    {
        throw std::invalid_argument("totals.winScores do not add up to totals.wins");
    }
    return totals;
}

// The order of the assignments is the order of the output, as ordered_json keeps insertion order.
void WriteFigures(const SimulationResult& result, nlohmann::ordered_json& json)
{
    json["runs"] = result.Runs;
    json["wins"] = result.Wins;
    json["winRate"] = result.WinRate;
    json["winRateInterval"] = {result.WinRateLow, result.WinRateHigh};
    json["expectedAttempts"] = result.ExpectedAttempts;
    json["cascadeShare"] = result.CascadeShare;
    json["meanScore"] = result.MeanScore;
    json["winScorePercentiles"] = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < Simulator::PERCENTILES.size(); ++i)
    {
        // The keys are built from the percentile list, so they follow a change to it.
        json["winScorePercentiles"]["p" + std::to_string(Simulator::PERCENTILES[i])] =
            result.WinScorePercentiles[i];
    }
    json["stars"] = result.Stars;
    json["winsWithoutStar"] = result.WinsWithoutStar;
    json["meanMovesLeft"] = result.MeanMovesLeft;
    json["meanMovesLeftOnWin"] = result.MeanMovesLeftOnWin;
    json["stuck"] = result.Stuck;
    json["shuffles"] = result.Shuffles;
    json["turns"] = result.Turns;
}

} // namespace Vantrel::Cli
