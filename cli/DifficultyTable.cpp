/*
 * Renders the results of a bot ladder as a text table, a Markdown page, JSON or an SVG chart, and
 * joins the results of separate shards. Rows hold raw totals, one per bot and in the order of
 * _bots, so the same index picks a bot and its results throughout. Percentages, intervals and
 * warnings are worked out from those totals at the moment of writing. That is what makes shards
 * work: WriteJson adds the raw totals, FromJson reads them back, Merge sums them, and any writer
 * can then derive fresh figures.
 */
#include "cli/DifficultyTable.h"

#include "cli/SimulateCommand.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Vantrel::Cli
{

namespace
{
// Takes a share from 0 to 1: 0.1234 gives "12.3%".
std::string Percent(double share)
{
    return fmt::format("{0:.1f}%", 100.0 * share);
}

std::string Interval(const SimulationResult& result)
{
    return fmt::format("{0:.1f}-{1:.1f}%", 100.0 * result.WinRateLow, 100.0 * result.WinRateHigh);
}

std::string Stars(const SimulationResult& result, const char* separator)
{
    // These shares are percentages already, so unlike in Percent there is no factor of 100.
    const std::array<double, 3> shares = DifficultyTable::ExactStarShares(result);
    return fmt::format("{0:.0f}%{3}{1:.0f}%{3}{2:.0f}%", shares[0], shares[1], shares[2], separator);
}

// "-" for a bot that never won, as no win leaves no moves and takes no finite number of attempts.
std::string MovesLeft(const SimulationResult& result)
{
    return result.Wins == 0 ? std::string("-") : fmt::format("{0:.1f}", result.MeanMovesLeftOnWin);
}

std::string Attempts(const SimulationResult& result)
{
    return result.Wins == 0 ? std::string("-") : fmt::format("{0:.2f}", result.ExpectedAttempts);
}

// Goes through the source text once, so the ampersand of an inserted entity is not escaped again:
// "A<B" becomes "A&lt;B".
std::string Escape(std::string_view text)
{
    std::string escaped;
    for (const char c : text)
    {
        switch (c)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Colours of the ladder's bots in the picture, weakest first.
constexpr std::array<const char*, 6> COLOURS{"#8c8c8c", "#1f77b4", "#2ca02c",
                                             "#ff7f0e", "#d62728", "#9467bd"};

// Throws std::invalid_argument when the condition fails. The message is built by the caller even
// when the condition holds.
void Require(bool condition, const std::string& what)
{
    if (!condition)
    {
        throw std::invalid_argument(what);
    }
}
} // namespace

// Percentages of runs that earned at least one, two and three stars. With 100 runs and 10, 20 and
// 30 of them at exactly one, two and three stars, this gives 60, 50 and 30. No runs gives zeros.
std::array<double, 3> DifficultyTable::StarShares(const SimulationResult& result)
{
    std::array<double, 3> shares{};
    if (result.Runs <= 0)
    {
        return shares;
    }
    for (std::size_t stars = 1; stars <= shares.size(); ++stars)
    {
        int count = 0;
        for (std::size_t i = stars; i < result.Stars.size(); ++i)
        {
            count += result.Stars[i];
        }
        // The double constant comes first, so the division is not done in whole numbers.
        shares[stars - 1] = 100.0 * count / result.Runs;
    }
    return shares;
}

// Counts each run under its own number of stars only: the example of StarShares gives 10, 20 and
// 30 here. The three need not add up to 100, as lost runs and wins without a star are in none of
// them.
std::array<double, 3> DifficultyTable::ExactStarShares(const SimulationResult& result)
{
    std::array<double, 3> shares{};
    // Testing Runs in the loop condition leaves the shares at zero, and avoids the division, when
    // nothing was played.
    for (std::size_t stars = 1; stars <= shares.size() && result.Runs > 0; ++stars)
    {
        shares[stars - 1] = 100.0 * result.Stars[stars] / result.Runs;
    }
    return shares;
}

// Finds the random bot by its kind and not by its position, and gives nothing when the ladder has
// none. The second bound keeps the index valid for a row with fewer totals than bots.
std::optional<SimulationResult> DifficultyTable::Autoplay(const DifficultyRow& row) const
{
    for (std::size_t i = 0; i < _bots.size() && i < row.Totals.size(); ++i)
    {
        if (_bots[i].Kind == EBotKind::Random)
        {
            return Simulator::Summarize(row.Totals[i]);
        }
    }
    return std::nullopt;
}

// Makes three checks: whether the random bot wins too often, whether a stronger bot earns clearly
// fewer three-star results than a weaker one, and whether any wins earned no star. The texts carry
// the level's id, since the writers gather them from all rows into one list.
std::vector<std::string> DifficultyTable::Warnings(const DifficultyRow& row) const
{
    std::vector<std::string> warnings;
    // A win rate exactly at the limit passes; only one above it is reported.
    if (const auto autoplay = Autoplay(row); autoplay && autoplay->WinRate > SimulateCommand::AUTOPLAY_LIMIT)
    {
        warnings.push_back(
            fmt::format("{0}: plays itself: the random bot wins {1} of its runs (more than {2:.0f}%)",
                        row.LevelId, Percent(autoplay->WinRate), 100.0 * SimulateCommand::AUTOPLAY_LIMIT));
    }
    // The ladder runs from the weakest bot to the strongest. A stronger bot whose three-star share
    // lies wholly below a weaker one's (their 95% intervals apart) is not chance.
    for (std::size_t strong = 0; strong < row.Totals.size(); ++strong)
    {
        // Compares each bot with every one before it, so three bots make three pairs and one level
        // can give several warnings.
        for (std::size_t weak = 0; weak < strong; ++weak)
        {
            const RunTotals& s = row.Totals[strong];
            const RunTotals& w = row.Totals[weak];
            const auto strongInterval = WilsonInterval(s.Stars[3], s.Runs);
            const auto weakInterval = WilsonInterval(w.Stars[3], w.Runs);
            // Upper end of the stronger against lower end of the weaker: 10-14% against 16-20%
            // warns, as 14 is below 16, while 10-17% against 16-20% overlaps and stays quiet.
            if (strongInterval[1] < weakInterval[0])
            {
                warnings.push_back(fmt::format(
                    "{0}: {1} earns fewer three-star results ({2}) than the weaker {3} ({4}): stars must "
                    "reward skill",
                    row.LevelId, _bots[strong].Name(),
                    Percent(static_cast<double>(s.Stars[3]) / static_cast<double>(s.Runs)),
                    _bots[weak].Name(),
                    Percent(static_cast<double>(w.Stars[3]) / static_cast<double>(w.Runs))));
            }
        }
    }
    for (std::size_t i = 0; i < row.Totals.size(); ++i)
    {
        // There is no tolerance here: a single such win by any bot is enough.
        if (row.Totals[i].WinsWithoutStar > 0)
        {
            warnings.push_back(fmt::format("{0}: {1}: {2} of {3} wins earned no star (such a win unlocks "
                                           "nothing and pays nothing)",
                                           row.LevelId, _bots[i].Name(), row.Totals[i].WinsWithoutStar,
                                           row.Totals[i].Wins));
        }
    }
    return warnings;
}

void DifficultyTable::WriteText(std::ostream& out) const
{
    std::string names;
    for (const BotOptions& bot : _bots)
    {
        names += (names.empty() ? "" : ", ") + bot.Name();
    }
    out << fmt::format("Difficulty: {0} runs per level and bot, seed {1}; bots {2}\n", _runs, _seed, names);
    // The header and the rows share this one format, so the columns stay aligned. As it is a
    // run-time string, fmt needs fmt::runtime to accept it.
    const std::string format = "{0:<12} {1:>5}  {2:<16} {3:>7} {4:>13} {5:>8} {6:>6} {7:>13} {8:>8}\n";
    out << fmt::format(fmt::runtime(format), "level", "moves", "bot", "win", "95% interval", "attempts",
                       "moves", "stars 1/2/3", "cascades");
    std::vector<std::string> warnings;
    for (const DifficultyRow& row : _rows)
    {
        for (std::size_t i = 0; i < row.Totals.size(); ++i)
        {
            const SimulationResult result = Simulator::Summarize(row.Totals[i]);
            // The level and its moves appear on its first line only; the other bots' lines leave
            // both columns blank.
            out << fmt::format(fmt::runtime(format), i == 0 ? row.LevelId : "",
                               i == 0 ? std::to_string(row.Moves) : "", _bots[i].Name(),
                               Percent(result.WinRate), Interval(result), Attempts(result), MovesLeft(result),
                               Stars(result, "/"), Percent(result.CascadeShare));
        }
        const std::vector<std::string> found = Warnings(row);
        // Held back until all rows are out, so that warnings do not break up the table.
        warnings.insert(warnings.end(), found.begin(), found.end());
    }
    for (const std::string& warning : warnings)
    {
        out << "warning: " << warning << '\n';
    }
}

void DifficultyTable::WriteMarkdown(std::ostream& out) const
{
    out << "# Difficulty of the levels\n\n";
    out << fmt::format(
        "Made by `match3 difficulty --markdown` ({0} runs per level and bot, seed {1}). The "
        "bots form a ladder from the weakest to the strongest player: the random bot plays any "
        "move (its win rate is the level's autoplay figure); the greedy bot stands for a casual "
        "player, playing the move whose chains look best right now; `lookahead:DxR` stands for "
        "a skilled one, trying every move R times, each followed by D random moves, and playing "
        "the one that gets furthest with the goals, then scores most.\n\n",
        _runs, _seed);
    out << "Wins come with their 95% (Wilson) interval; attempts are the mean number of tries a player of "
           "that "
           "strength needs (1 / win rate); moves left are the mean over won runs; the stars are the shares "
           "of "
           "all runs that earned exactly one, two and three stars; cascades are the share of the goal "
           "progress "
           "that came from cascades the bot did not make.\n\n";
    // The picture is not made here. The link is relative and fixed, so the page shows it only when
    // --plot saves a file of this name in the page's folder.
    out << "![The season's curve](difficulty.svg)\n\n";
    out << "| Level | Moves | Bot | Wins | 95% interval | Attempts | Moves left | Stars 1 / 2 / 3 | Cascades "
           "|\n";
    // A colon at the right end aligns a column to the right. This line, the header and the rows
    // below must keep the same nine columns.
    out << "|---|---:|---|---:|---:|---:|---:|---:|---:|\n";
    std::vector<std::string> warnings;
    for (const DifficultyRow& row : _rows)
    {
        for (std::size_t i = 0; i < row.Totals.size(); ++i)
        {
            const SimulationResult result = Simulator::Summarize(row.Totals[i]);
            // Unlike the text table, every line repeats the level and its moves, so each one can
            // be read alone.
            out << fmt::format("| {0} | {1} | {2} | {3} | {4} | {5} | {6} | {7} | {8} |\n", row.LevelId,
                               row.Moves, _bots[i].Name(), Percent(result.WinRate), Interval(result),
                               Attempts(result), MovesLeft(result), Stars(result, " / "),
                               Percent(result.CascadeShare));
        }
        const std::vector<std::string> found = Warnings(row);
        warnings.insert(warnings.end(), found.begin(), found.end());
    }
    // Without warnings the page has no such heading at all.
    if (!warnings.empty())
    {
        out << "\n## Warnings\n\n";
        for (const std::string& warning : warnings)
        {
            out << "- " << warning << '\n';
        }
    }
}

// Writes one line of JSON with a fixed order of keys, as ordered_json keeps them as inserted.
// FromJson reads back the seed, runs, bots, ids, moves, introductions and totals; the other
// figures are for readers and are derived again after a merge.
void DifficultyTable::WriteJson(std::ostream& out, const std::optional<RunShard>& shard) const
{
    nlohmann::ordered_json json;
    json["command"] = "difficulty";
    json["seed"] = _seed;
    // The number of runs of the whole job, even when a shard played only some of them.
    json["runs"] = _runs;
    if (shard)
    {
        json["shard"] = shard->ToString();
    }
    nlohmann::ordered_json bots = nlohmann::ordered_json::array();
    for (const BotOptions& bot : _bots)
    {
        // FromJson passes this name to BotOptions::Parse, so Name and Parse must stay each other's
        // inverse.
        bots.push_back(bot.Name());
    }
    json["bots"] = bots;
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const DifficultyRow& row : _rows)
    {
        nlohmann::ordered_json level;
        level["level"] = row.LevelId;
        level["moves"] = row.Moves;
        level["introduces"] = row.Introduces;
        if (const auto autoplay = Autoplay(row))
        {
            // The outer braces become an object because every item is a pair that starts with a
            // string; the two numbers of the interval become an array. Without a random bot the
            // key is left out.
            level["autoplay"] = {{"winRate", autoplay->WinRate},
                                 {"winRateInterval", {autoplay->WinRateLow, autoplay->WinRateHigh}},
                                 {"playsItself", autoplay->WinRate > SimulateCommand::AUTOPLAY_LIMIT}};
        }
        nlohmann::ordered_json results = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < row.Totals.size(); ++i)
        {
            nlohmann::ordered_json result;
            result["bot"] = _bots[i].Name();
            WriteFigures(Simulator::Summarize(row.Totals[i]), result);
            if (shard)
            {
                // The raw counts are what a merge needs, since rates and intervals of separate
                // shards cannot simply be added.
                result["totals"] = TotalsToJson(row.Totals[i]);
            }
            results.push_back(std::move(result));
        }
        level["bots"] = std::move(results);
        level["warnings"] = Warnings(row);
        levels.push_back(std::move(level));
    }
    json["levels"] = std::move(levels);
    out << json.dump() << '\n';
}

// Rebuilds a table from a shard's JSON. Each key is tested for presence and type before it is
// read, and a failed test throws std::invalid_argument with the reason.
DifficultyTable DifficultyTable::FromJson(const nlohmann::json& json)
{
    // The object test has to come first, as value() throws an error of its own on anything but an
    // object.
    Require(json.is_object() && json.value("command", "") == "difficulty",
            "not the output of difficulty --shard");
    // The seed is read as an unsigned 64-bit number, so a negative one is refused here.
    Require(json.contains("seed") && json["seed"].is_number_unsigned(), "seed is missing");
    Require(json.contains("runs") && json["runs"].is_number_integer(), "runs is missing");
    Require(json.contains("bots") && json["bots"].is_array(), "bots is missing");
    std::vector<BotOptions> bots;
    for (const auto& name : json["bots"])
    {
        const auto bot = name.is_string() ? BotOptions::Parse(name.get<std::string>()) : std::nullopt;
        Require(bot.has_value(), "bots names an unknown bot");
        bots.push_back(*bot);
    }
    DifficultyTable table(json["runs"].get<int>(), json["seed"].get<std::uint64_t>(), bots);
    Require(json.contains("levels") && json["levels"].is_array(), "levels is missing");
    for (const auto& level : json["levels"])
    {
        // The size test keeps the totals of each row in step with the bots, which the writers and
        // Merge index without further checks.
        Require(level.is_object() && level.contains("level") && level["level"].is_string() &&
                    level.contains("moves") && level["moves"].is_number_integer() && level.contains("bots") &&
                    level["bots"].is_array() && level["bots"].size() == bots.size(),
                "a level lacks its id, moves or the results of every bot");
        DifficultyRow row;
        row.LevelId = level["level"].get<std::string>();
        row.Moves = level["moves"].get<int>();
        // The introductions may be absent, which leaves the list empty; if they are there, each
        // must be text.
        if (level.contains("introduces") && level["introduces"].is_array())
        {
            for (const auto& item : level["introduces"])
            {
                Require(item.is_string(), "introduces holds a non-text");
                row.Introduces.push_back(item.get<std::string>());
            }
        }
        // Results are taken in order, so their position ties them to the bots read above.
        for (const auto& result : level["bots"])
        {
            Require(result.is_object() && result.contains("totals"),
                    row.LevelId + ": no totals (only the output of --shard can be merged)");
            row.Totals.push_back(TotalsFromJson(result["totals"]));
        }
        table.Add(std::move(row));
    }
    return table;
}

// Adds the counts of another shard of the same job to this table. If two shards each played 500 of
// 1000 runs, both carry 1000 as _runs, so that number is compared and not summed, while the totals
// grow to 1000.
void DifficultyTable::Merge(const DifficultyTable& other)
{
    // Comparing _bots covers their order too, so one index means the same bot in both tables. The
    // equal row counts make it valid to index other._rows below.
    Require(_runs == other._runs && _seed == other._seed && _bots == other._bots &&
                _rows.size() == other._rows.size(),
            "the shards are of different runs (seed, runs, bots or levels differ)");
    for (std::size_t i = 0; i < _rows.size(); ++i)
    {
        Require(_rows[i].LevelId == other._rows[i].LevelId && _rows[i].Moves == other._rows[i].Moves &&
                    _rows[i].Introduces == other._rows[i].Introduces,
                "the shards are of different levels");
        for (std::size_t bot = 0; bot < _rows[i].Totals.size(); ++bot)
        {
            _rows[i].Totals[bot].Add(other._rows[i].Totals[bot]);
        }
    }
}

// Draws a fixed canvas of 1200 by 600. SVG paints in the order of writing, so the background,
// bands and grid come first and the curves lie over them.
void DifficultyTable::WritePlot(std::ostream& out) const
{
    constexpr double WIDTH = 1200;
    constexpr double HEIGHT = 600;
    constexpr double LEFT = 60;
    constexpr double RIGHT = 120;
    constexpr double TOP = 50;
    constexpr double BOTTOM = 190;
    const double plotWidth = WIDTH - LEFT - RIGHT;
    const double plotHeight = HEIGHT - TOP - BOTTOM;
    // The plot area is 1020 wide. With 10 levels a step is 102 and the first level sits in the
    // middle of its step, at 60 + 51 = 111. The max avoids dividing by zero in an empty table.
    const double step = plotWidth / static_cast<double>(std::max<std::size_t>(_rows.size(), 1));
    const auto x = [&](std::size_t level) { return LEFT + (static_cast<double>(level) + 0.5) * step; };
    // SVG's y grows downwards, so the rate is turned over: 100% is at 50, 50% at 230 and 0% at
    // 410.
    const auto y = [&](double rate) { return TOP + (1.0 - rate) * plotHeight; };

    out << fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0:.0f}\" height=\"{1:.0f}\" "
                       "viewBox=\"0 0 {0:.0f} {1:.0f}\" font-family=\"sans-serif\" font-size=\"12\">\n",
                       WIDTH, HEIGHT);
    out << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    out << fmt::format(
        "<text x=\"{0:.1f}\" y=\"22\" font-size=\"16\" font-weight=\"bold\">Win rate per level "
        "and bot ({1} runs each, seed {2}; bars: 95% intervals)</text>\n",
        LEFT, _runs, _seed);
    // The plan's bands, in greedy win rates.
    constexpr std::array<const char*, 3> BAND_COLOURS{"#2ca02c", "#ffbf00", "#d62728"};
    // Each band takes the colour of the same index, so BANDS may not have more entries than
    // BAND_COLOURS.
    for (std::size_t i = 0; i < BANDS.size(); ++i)
    {
        const Band& band = BANDS[i];
        // A rectangle starts at its top edge, which is the band's high end: a band from 0.4 to 0.6
        // would start at 194 and be 72 high.
        out << fmt::format(
            "<rect x=\"{0:.1f}\" y=\"{1:.1f}\" width=\"{2:.1f}\" height=\"{3:.1f}\" fill=\"{4}\" "
            "fill-opacity=\"0.10\"/>\n",
            LEFT, y(band.High), plotWidth, y(band.Low) - y(band.High), BAND_COLOURS[i]);
        // The label stands in the right margin, level with the middle of its band; the tspan goes
        // back to the same x and drops 14 for the second line.
        out << fmt::format("<text x=\"{0:.1f}\" y=\"{1:.1f}\" fill=\"{2}\">{3}<tspan x=\"{0:.1f}\" "
                           "dy=\"14\">greedy {4:.0f}-{5:.0f}%</tspan></text>\n",
                           LEFT + plotWidth + 6, (y(band.High) + y(band.Low)) / 2 - 3, BAND_COLOURS[i],
                           band.Name, 100 * band.Low, 100 * band.High);
    }
    for (int percent = 0; percent <= 100; percent += 20)
    {
        const double at = y(percent / 100.0);
        out << fmt::format(
            "<line x1=\"{0:.1f}\" y1=\"{1:.1f}\" x2=\"{2:.1f}\" y2=\"{1:.1f}\" stroke=\"#dddddd\"/>"
            "<text x=\"{3:.1f}\" y=\"{4:.1f}\" text-anchor=\"end\">{5}%</text>\n",
            LEFT, at, LEFT + plotWidth, LEFT - 6, at + 4, percent);
    }
    out << fmt::format("<rect x=\"{0:.1f}\" y=\"{1:.1f}\" width=\"{2:.1f}\" height=\"{3:.1f}\" fill=\"none\" "
                       "stroke=\"#444444\"/>\n",
                       LEFT, TOP, plotWidth, plotHeight);
    // Levels along the bottom, with what each introduces.
    for (std::size_t i = 0; i < _rows.size(); ++i)
    {
        const DifficultyRow& row = _rows[i];
        std::string label = row.LevelId;
        // Only the part after the last underscore is shown, to fit under the plot: "level_07"
        // becomes "07". An id without one is shown whole.
        if (const auto underscore = label.rfind('_'); underscore != std::string::npos)
        {
            label = label.substr(underscore + 1);
        }
        out << fmt::format("<text x=\"{0:.1f}\" y=\"{1:.1f}\" text-anchor=\"middle\">{2}</text>\n", x(i),
                           TOP + plotHeight + 16, Escape(label));
        if (!row.Introduces.empty())
        {
            std::string introduced;
            for (const std::string& item : row.Introduces)
            {
                introduced += (introduced.empty() ? "" : ", ") + item;
            }
            out << fmt::format(
                "<line x1=\"{0:.1f}\" y1=\"{1:.1f}\" x2=\"{0:.1f}\" y2=\"{2:.1f}\" stroke=\"#999999\" "
                "stroke-dasharray=\"3,3\"/>\n",
                x(i), TOP, TOP + plotHeight);
            // Long lists are cut short on the picture and shown whole on hovering.
            constexpr std::size_t SHOWN = 30;
            // A list of 30 characters is left alone; one of 31 keeps its first 27 and gets three
            // dots, which makes 30 again. Escape runs after the cut, so no entity is split.
            const std::string shown =
                introduced.size() > SHOWN ? introduced.substr(0, SHOWN - 3) + "..." : introduced;
            // Turned by 45 degrees, the text runs down to the right into the deep bottom margin,
            // so neighbouring levels' notes do not run into each other. The title element is what
            // a browser shows on hovering.
            out << fmt::format("<text transform=\"translate({0:.1f},{1:.1f}) rotate(45)\" fill=\"#555555\" "
                               "font-size=\"10\"><title>{3}</title>new: {2}</text>\n",
                               x(i) - 3, TOP + plotHeight + 26, Escape(shown), Escape(introduced));
        }
    }
    for (std::size_t bot = 0; bot < _bots.size(); ++bot)
    {
        // After the sixth bot the colours start again from the first.
        const char* colour = COLOURS[bot % COLOURS.size()];
        std::string points;
        for (std::size_t i = 0; i < _rows.size(); ++i)
        {
            // A level without a result for this bot adds no point, and the line joins its
            // neighbours directly.
            if (bot >= _rows[i].Totals.size())
            {
                continue;
            }
            const SimulationResult result = Simulator::Summarize(_rows[i].Totals[bot]);
            // Bars side by side, so that the bots' intervals do not hide each other.
            const double at =
                x(i) + (static_cast<double>(bot) - (static_cast<double>(_bots.size()) - 1) / 2) * 3;
            // Points are gathered while the bars and dots are written, and become one line across
            // all levels after the loop.
            points += fmt::format("{0}{1:.1f},{2:.1f}", points.empty() ? "" : " ", at, y(result.WinRate));
            out << fmt::format(
                "<line x1=\"{0:.1f}\" y1=\"{1:.1f}\" x2=\"{0:.1f}\" y2=\"{2:.1f}\" stroke=\"{3}\" "
                "stroke-width=\"1.5\"/>\n",
                at, y(result.WinRateLow), y(result.WinRateHigh), colour);
            out << fmt::format(
                "<circle cx=\"{0:.1f}\" cy=\"{1:.1f}\" r=\"2.5\" fill=\"{2}\"><title>{3} {4}: {5} "
                "({6})</title></circle>\n",
                at, y(result.WinRate), colour, Escape(_rows[i].LevelId), Escape(_bots[bot].Name()),
                Percent(result.WinRate), Interval(result));
        }
        out << fmt::format("<polyline points=\"{0}\" fill=\"none\" stroke=\"{1}\" stroke-width=\"1.5\" "
                           "stroke-opacity=\"0.8\"/>\n",
                           points, colour);
        // Legend entries stand 140 apart, between the title and the plot: the third begins at 340
        // and its name at 358, past the colour mark, which is 14 wide.
        const double legendX = LEFT + 140.0 * static_cast<double>(bot);
        out << fmt::format(
            "<rect x=\"{0:.1f}\" y=\"32\" width=\"14\" height=\"4\" fill=\"{1}\"/><text x=\"{2:.1f}\" "
            "y=\"38\">{3}</text>\n",
            legendX, colour, legendX + 18, Escape(_bots[bot].Name()));
    }
    out << "</svg>\n";
}

} // namespace Vantrel::Cli
