// The product's figures: cold start (to the first frame and to the map), peak memory while
// playing, shipped size, frame time of the heaviest cascade and one durable save, each against its
// goal, printed as a Markdown table.
//
//     product_bench [--runs N] [--jobs J] [--repeats R] [--levels ID,ID,...]
//
// Build it in Release (the README's Benchmarks). Cold starts run the shipped game, burrowburst
// --timings, for a returning player; under a display (xvfb-run) they open its window there,
// otherwise on SDL's dummy video driver.
// Every level is played once in a fresh process of this program (`--play LEVEL`), J at a time,
// drawn every frame; the heaviest level is the one of the highest peak resident memory, the
// heaviest cascade the one whose frames took longest in all. That cascade is then played again
// R times, one process at a time, for its frame times.

#include "ChildProcess.h"
#include "ColdStart.h"
#include "DurableSave.h"
#include "IdleCost.h"
#include "LevelPlay.h"
#include "Session.h"
#include "ShippedSize.h"
#include "Statistics.h"
#include "economy/DataManager.h"
#include "economy/GameData.h"
#include "economy/InventoryManager.h"
#include "engine/prefs/PreferenceStore.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <iostream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using namespace Product;

// Shared by all plays and sessions. The move numbers found in the first pass are looked up again
// in later plays, which works because the seed is the same.
constexpr std::uint64_t SEED = 1;

// What the command line can set; an empty Levels means the whole catalogue.
struct Options
{
    int Runs = 7;
    int Jobs = 4;
    int Repeats = 5;
    std::vector<std::string> Levels;
};

// Throws std::invalid_argument for text that isn't a number, has something after it or is out of
// range, which main answers with the usage line.
int IntValue(const std::string& option, const std::string& text, int low, int high)
{
    try
    {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        // stoi stops at the first character it can't use, so "5x" gives 5 with used at 1;
        // comparing used with the length refuses it.
        if (used == text.size() && value >= low && value <= high)
        {
            return value;
        }
    }
    catch (const std::exception&)
    {
    }
    throw std::invalid_argument(
        fmt::format("{0} takes a whole number from {1} to {2}, not '{3}'", option, low, high, text));
}

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');)
    {
        // Empty parts are dropped: "A,,B" gives A and B, and "," gives an empty list, which stands
        // for the whole catalogue.
        if (!part.empty())
        {
            parts.push_back(part);
        }
    }
    return parts;
}

// The content as the programs find it next to them (with its fonts).
fs::path ContentFolder()
{
    return fs::path(BB_BINARY_DIR) / "cli" / "content";
}

// The settings of every child: sounds mixed on SDL's dummy driver (loaded and played as on a
// device, heard nowhere) unless a driver is chosen; for the window, the display if there is one.
std::vector<std::string> ChildEnvironment(bool window)
{
    std::vector<std::string> environment;
    if (std::getenv("SDL_AUDIODRIVER") == nullptr)
    {
        environment.emplace_back("SDL_AUDIODRIVER=dummy");
    }
    if (window && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
    {
        environment.emplace_back("SDL_VIDEODRIVER=dummy");
    }
    return environment;
}

// Tells the reader of the table where the cold starts ran, by the same two variables that
// ChildEnvironment looks at.
std::string WindowPlace()
{
    if (const char* display = std::getenv("DISPLAY"))
    {
        return fmt::format("a window on display {0}", display);
    }
    if (std::getenv("WAYLAND_DISPLAY") != nullptr)
    {
        return "a window on the Wayland display";
    }
    return "SDL's dummy video driver (no display; run under xvfb-run for a window)";
}

// Plays a level in a fresh process of this program; its report with the process's peak memory.
LevelPlayReport PlayInChild(const std::string& level, int recordCascade)
{
    // The arguments are pairs of name and value, as RunPlay reads them. The play draws into a
    // headless host, so the environment needs no video driver.
    ChildProcess child({ThisProgram(), "--play", level, "--seed", std::to_string(SEED), "--record",
                        std::to_string(recordCascade)},
                       ChildEnvironment(false));
    const std::string output = child.ReadAll();
    const ChildProcess::Exit exit = child.Wait();
    if (!WIFEXITED(exit.Status) || WEXITSTATUS(exit.Status) != 0)
    {
        // The status is printed as wait gives it, not as an exit code: a child that returned 3
        // shows as 768 on Linux.
        throw std::runtime_error(fmt::format("playing {0} failed (status {1})", level, exit.Status));
    }
    LevelPlayReport report = LevelPlayReport::FromJson(output);
    // The child can't know its peak until it has exited, so the figure comes from its exit record
    // and not from its JSON.
    report.PeakResidentKb = exit.PeakResidentKb;
    return report;
}

// Hands the levels out to `jobs` threads, each of which runs one child process at a time. The
// reports keep the order of the levels, whichever child finishes first.
std::vector<LevelPlayReport> PlayEveryLevel(const std::vector<std::string>& levels, int jobs)
{
    std::vector<LevelPlayReport> reports(levels.size());
    std::size_t next = 0;
    std::mutex mutex;
    std::string failure;
    const auto worker = [&]
    {
        while (true)
        {
            std::size_t index = 0;
            {
                const std::lock_guard lock(mutex);
                // The lock guards both the next index and the failure text. Once something has
                // failed no further level is handed out, though those under way are played to
                // their end.
                if (next >= levels.size() || !failure.empty())
                {
                    return;
                }
                index = next++;
            }
            try
            {
                // No lock is needed: the list has its full size already and each index is handed
                // out once. Cascade 0 asks for no recording of single frames.
                reports[index] = PlayInChild(levels[index], 0);
            }
            catch (const std::exception& e)
            {
                // An exception leaving a thread would end the whole program, so its text is kept
                // and thrown again after the joins. If several children fail, the last one's text
                // remains.
                const std::lock_guard lock(mutex);
                failure = e.what();
            }
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(jobs));
    for (int i = 0; i < jobs; ++i)
    {
        threads.emplace_back(worker);
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    if (!failure.empty())
    {
        throw std::runtime_error(failure);
    }
    return reports;
}

// One MB here is 1024 * 1024 bytes, as in the goals: 52428800 bytes give "50.0 MB".
std::string Megabytes(double bytes)
{
    return fmt::format("{:.1f} MB", bytes / (1024.0 * 1024.0));
}

// One line of the final table. Met is decided from the unrounded numbers where the row is made,
// while Measured and Goal are text for the reader.
struct Row
{
    std::string Figure;
    std::string Measured;
    std::string Goal;
    bool Met = false;
};

// A returning player's store: the privacy notice accepted (the title screen opens the map at once).
void MakeReturningPlayer(const fs::path& folder)
{
    fs::create_directories(folder);
    // The file must carry the store's own name, as the game and RunIdle look for it in the
    // player's folder.
    const auto store = Engine::PreferenceStore::Open(folder / Engine::PreferenceStore::FILE_NAME);
    Vantrel::DataManager data(*store);
    Vantrel::InventoryManager inventory;
    inventory.Initialize(data);
    inventory.LoadData();
    inventory.SetAcceptedPrivacyPolicy(true);
}

// Cold starts of a returning player: one to warm the file cache, then the runs.
void MeasureColdStarts(const Options& options, const fs::path& game, const fs::path& scratch,
                       std::vector<Row>& rows, double& peakKb)
{
    const std::string lastEvent = "map interactive";
    const fs::path playerData = scratch / "player";
    MakeReturningPlayer(playerData);
    // The result is dropped on purpose: this start finds a cold file cache, and its time would
    // weigh on the median.
    RunColdStart(game, playerData, lastEvent, ChildEnvironment(true));
    std::vector<double> firstFrame;
    std::vector<double> title;
    std::vector<double> map;
    for (int run = 0; run < options.Runs; ++run)
    {
        const ColdStart start = RunColdStart(game, playerData, lastEvent, ChildEnvironment(true));
        // One bad close ends the whole measurement, rather than letting a run that may be
        // incomplete into the medians.
        if (!start.ClosedCleanly)
        {
            throw std::runtime_error("the game did not close cleanly when asked to");
        }
        // The names must be spelled as the game reports them; at() throws if an event didn't
        // occur.
        firstFrame.push_back(start.MsToEvent.at("first frame drawn"));
        title.push_back(start.MsToEvent.at("title screen shown"));
        map.push_back(start.MsToEvent.at(lastEvent));
        // Keeps the highest peak of the measured runs, in kB. It has no goal and is printed below
        // the table.
        peakKb = std::max(peakKb, static_cast<double>(start.PeakResidentKb));
    }
    rows.push_back({fmt::format("cold start to the first frame drawn (median of {0})", options.Runs),
                    fmt::format("{:.1f} ms", Median(firstFrame)), "< 100 ms", Median(firstFrame) < 100.0});
    rows.push_back({fmt::format("cold start to the map being interactive (median of {0}; the title screen, "
                                "shown at {1:.1f} ms, pressed through at once)",
                                options.Runs, Median(title)),
                    fmt::format("{:.1f} ms", Median(map)), "< 300 ms", Median(map) < 300.0});
}

// The ids in catalogue order, region by region, in the form PlayLevel looks them up by.
std::vector<std::string> CatalogueLevels()
{
    std::vector<std::string> levels;
    const auto catalogue = Vantrel::GameData::Load(ContentFolder());
    for (const auto& region : catalogue->Regions)
    {
        for (const auto& level : region.Levels)
        {
            levels.push_back(level.LevelId());
        }
    }
    return levels;
}

// The heaviest cascade of the plays: the three whose frames took longest in all are played
// again alone, one process at a time; the heaviest of them is played `repeats` times in all.
void MeasureHeaviestCascade(const std::vector<LevelPlayReport>& reports, int repeats, std::vector<Row>& rows)
{
    struct Candidate
    {
        std::string Level;
        int Cascade = 0;
        double TotalMs = 0.0;
    };
    std::vector<Candidate> candidates;
    for (const LevelPlayReport& report : reports)
    {
        for (std::size_t i = 0; i < report.Cascades.size(); ++i)
        {
            // Moves count from 1, as the recording option does: the cascade at index 0 is move 1.
            candidates.push_back({report.Level, static_cast<int>(i) + 1, report.Cascades[i].TotalMs});
        }
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.TotalMs > b.TotalMs; });
    // The times so far come from children running side by side and disturbing each other, so they
    // serve to choose candidates and not as results. With fewer than three cascades all are kept.
    candidates.resize(std::min<std::size_t>(candidates.size(), 3));
    std::cerr << "Measuring the heaviest cascades alone...\n";
    Candidate chosen;
    std::vector<double> frames;
    for (const Candidate& candidate : candidates)
    {
        // The recording holds the frames of this one move; their sum is compared below, since the
        // report's other cascades don't matter here.
        const LevelPlayReport again = PlayInChild(candidate.Level, candidate.Cascade);
        double total = 0.0;
        for (const double ms : again.RecordedMs)
        {
            total += ms;
        }
        // The frames are kept with the choice, so this play counts as the first of the repeats.
        if (total > chosen.TotalMs)
        {
            chosen = {candidate.Level, candidate.Cascade, total};
            frames = again.RecordedMs;
        }
    }
    // Taken before the repeats are added, so that the row names the length of one play: 40 frames
    // played 5 times show as 40 while the percentiles use 200.
    const std::size_t framesPerPlay = frames.size();
    // Starts at 1 because one play is already in the list. An empty level means that no candidate
    // had a recorded time, and there is nothing to repeat.
    for (int repeat = 1; repeat < repeats && !chosen.Level.empty(); ++repeat)
    {
        const LevelPlayReport again = PlayInChild(chosen.Level, chosen.Cascade);
        frames.insert(frames.end(), again.RecordedMs.begin(), again.RecordedMs.end());
    }
    const double p99 = Percentile(frames, 99.0);
    rows.push_back({fmt::format("frame time p50 / p99 of the heaviest cascade ({0}, move {1}: {2} frames, "
                                "played {3} times), drawn into 540 x 960 in software",
                                chosen.Level, chosen.Cascade, framesPerPlay, repeats),
                    fmt::format("{:.2f} / {:.2f} ms", Percentile(frames, 50.0), p99), "p99 < 4 ms",
                    p99 < 4.0});
}

// Prints the first pass, where levels were played side by side, so its times can be higher than
// those of the heaviest cascade in the main table.
void PrintLevels(const std::vector<LevelPlayReport>& reports)
{
    std::cout
        << "\n| level | outcome | frames | peak memory | heaviest cascade (move: frames, ms in all, worst "
           "frame) |\n"
           "|---|---|---|---|---|\n";
    for (const LevelPlayReport& report : reports)
    {
        // A level may have no cascade at all; the iterator is then the end and the cell shows "-".
        const auto worst =
            std::max_element(report.Cascades.begin(), report.Cascades.end(),
                             [](const auto& a, const auto& b) { return a.TotalMs < b.TotalMs; });
        std::cout << fmt::format(
            "| {0} | {1} | {2} | {3} | {4} |\n", report.Level, report.Outcome, report.Frames,
            Megabytes(static_cast<double>(report.PeakResidentKb) * 1024.0),
            worst == report.Cascades.end()
                ? std::string("-")
                : fmt::format("move {0}: {1}, {2:.1f} ms, {3:.2f} ms", worst - report.Cascades.begin() + 1,
                              worst->Frames, worst->TotalMs, worst->WorstMs));
    }
}

// The game sitting still on the title screen, on the map and minimised, each in a fresh process.
void MeasureIdleCosts(const fs::path& scratch, std::vector<Row>& rows)
{
    // The row texts below name 10 s themselves, so a change here must be made there too.
    constexpr double SECONDS = 10.0;
    const fs::path playerData = scratch / "idle-player";
    // Made once and shared by the three children, which run one after the other.
    MakeReturningPlayer(playerData);
    const struct
    {
        const char* Screen;
        const char* Figure;
        double Goal;
    } screens[] = {
        {"title", "idle processor time on the title screen (its scenery drifting), 10 s", 2.0},
        {"map", "idle processor time on the map, 10 s", 2.0},
        {"minimised", "idle processor time minimised, 10 s", 0.5},
    };
    for (const auto& screen : screens)
    {
        ChildProcess child({ThisProgram(), "--idle", screen.Screen, "--player-data", playerData.string(),
                            "--seconds", std::to_string(static_cast<int>(SECONDS))},
                           ChildEnvironment(true));
        const std::string output = child.ReadAll();
        const ChildProcess::Exit exit = child.Wait();
        if (!WIFEXITED(exit.Status) || WEXITSTATUS(exit.Status) != 0)
        {
            throw std::runtime_error(
                fmt::format("the idle {0} screen failed (status {1})", screen.Screen, exit.Status));
        }
        const IdleCost cost = IdleCost::FromJson(output);
        // The goal is in percent of one core, as the cost is, so both compare directly.
        rows.push_back(
            {screen.Figure,
             fmt::format("{0:.2f} % of a core ({1} frames drawn)", cost.CpuPercent, cost.FramesDrawn),
             fmt::format("< {0} %", screen.Goal), cost.CpuPercent < screen.Goal});
    }
}

// Long sessions in one process (twenty levels, five resizes) at a phone's size and at half of it.
void MeasureSessions(std::vector<Row>& rows)
{
    // Each size has its own goal, as a larger window needs larger drawing surfaces.
    const struct
    {
        int Width, Height;
        double GoalMb;
    } sizes[] = {{1080, 1920, 96.0}, {540, 960, 64.0}};
    for (const auto& size : sizes)
    {
        // A fresh process for each size, so that the peak of the first can't hide in the second's
        // figures.
        ChildProcess child(
            {ThisProgram(), "--session", std::to_string(size.Width), "--height", std::to_string(size.Height)},
            ChildEnvironment(true));
        const std::string output = child.ReadAll();
        const ChildProcess::Exit exit = child.Wait();
        if (!WIFEXITED(exit.Status) || WEXITSTATUS(exit.Status) != 0)
        {
            throw std::runtime_error(fmt::format("the session at {0} x {1} failed (status {2})", size.Width,
                                                 size.Height, exit.Status));
        }
        const SessionReport session = SessionReport::FromJson(output);
        const double peak = static_cast<double>(session.PeakKb) * 1024.0;
        // How far the peak rose after the first level: 50000 kB then and 60000 kB at the end give
        // 1.20x. The 1 guards the division, since a figure that couldn't be read is reported as 0.
        const double growth =
            static_cast<double>(session.PeakKb) / static_cast<double>(std::max(1L, session.PeakAfterFirstKb));
        // Both conditions must hold, the peak itself and its growth: a session can stay below the
        // megabytes and still miss by growing with each level.
        rows.push_back(
            {fmt::format("peak resident memory of a session at {0} x {1}: {2} levels, {3} resizes, in "
                         "one process ({4} after the first level, {5:.2f}x)",
                         size.Width, size.Height, session.Levels, session.Resizes,
                         Megabytes(static_cast<double>(session.PeakAfterFirstKb) * 1024.0), growth),
             Megabytes(peak), fmt::format("< {0} MB, < 1.3x", size.GoalMb),
             peak < size.GoalMb * 1024.0 * 1024.0 && growth <= 1.3});
    }
}

// The child's side of MeasureSessions. Width follows the option's own name, and either size keeps
// its default if it isn't given.
int RunSession(const std::vector<std::string>& args)
{
    int width = 540;
    int height = 960;
    // Reads pairs of name and value; unknown names are passed over, and so is a last name without
    // a value.
    for (std::size_t i = 0; i + 1 < args.size(); i += 2)
    {
        if (args[i] == "--session")
        {
            width = IntValue("--session", args[i + 1], 100, 4096);
        }
        else if (args[i] == "--height")
        {
            height = IntValue("--height", args[i + 1], 100, 4096);
        }
    }
    // Standard output carries the JSON that the parent parses as a whole, so nothing else may be
    // printed there.
    std::cout << PlaySession(ContentFolder(), width, height, 20, 5, SEED).ToJson() << '\n';
    return 0;
}

// The child's side of MeasureIdleCosts, which can also be run by hand.
int RunIdle(const std::vector<std::string>& args)
{
    std::string screen;
    std::string playerData;
    int seconds = 10;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2)
    {
        if (args[i] == "--idle")
        {
            screen = args[i + 1];
        }
        else if (args[i] == "--player-data")
        {
            playerData = args[i + 1];
        }
        else if (args[i] == "--seconds")
        {
            seconds = IntValue("--seconds", args[i + 1], 1, 600);
        }
    }
    // MeasureIdleCosts has made the store already; this covers a run by hand on a new folder, and
    // leaves an existing store as it is.
    if (!fs::exists(fs::path(playerData) / Engine::PreferenceStore::FILE_NAME))
    {
        MakeReturningPlayer(playerData);
    }
    std::cout << MeasureIdle(ContentFolder(), playerData, screen, seconds).ToJson() << '\n';
    return 0;
}

// Takes all the measurements, then prints the tables. The order matters: cold starts, idle screens
// and sessions run one process at a time, before the plays that fill several cores. Returns 0 if
// all goals are met and 1 if one is missed.
int RunFigures(const Options& options)
{
    const fs::path game = BB_GAME;
    // On the disk of the build folder, as the player's data folder is on a disk (a memory file
    // system would make the durable save free).
    const fs::path scratch =
        fs::path(ThisProgram()).parent_path() / ("product-scratch-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    // Removes the scratch folder on each way out, including a failed measurement. It refers to
    // `scratch` and is declared after it, so it is destroyed first; the error code keeps the
    // destructor from throwing while another exception is on its way.
    struct RemoveAtEnd
    {
        const fs::path& Folder;
        ~RemoveAtEnd()
        {
            std::error_code ec;
            fs::remove_all(Folder, ec);
        }
    } removeAtEnd{scratch};

    std::vector<Row> rows;
    // Progress goes to the error stream, so that standard output can be redirected into a Markdown
    // file.
    std::cerr << "Measuring cold starts...\n";
    double startPeakKb = 0.0;
    MeasureColdStarts(options, game, scratch, rows, startPeakKb);
    std::cerr << "Measuring the idle screens...\n";
    MeasureIdleCosts(scratch, rows);
    std::cerr << "Playing two long sessions...\n";
    MeasureSessions(rows);

    const std::vector<std::string> levels = options.Levels.empty() ? CatalogueLevels() : options.Levels;
    std::cerr << fmt::format("Playing {0} levels, {1} at a time...\n", levels.size(), options.Jobs);
    const std::vector<LevelPlayReport> reports = PlayEveryLevel(levels, options.Jobs);
    // Chosen by memory, not by time; the heaviest cascade below may belong to another level.
    const auto heaviest =
        std::max_element(reports.begin(), reports.end(),
                         [](const auto& a, const auto& b) { return a.PeakResidentKb < b.PeakResidentKb; });
    rows.push_back({fmt::format("peak resident memory while playing the heaviest level ({0}, of {1} played)",
                                heaviest->Level, reports.size()),
                    Megabytes(static_cast<double>(heaviest->PeakResidentKb) * 1024.0), "< 64 MB",
                    heaviest->PeakResidentKb < 64L * 1024L});
    MeasureHeaviestCascade(reports, options.Repeats, rows);

    // Sizes the same executable that the cold starts ran, and the content folder the children load
    // from.
    const ShippedSize size = MeasureShippedSize(game, ContentFolder(), scratch);
    rows.push_back({fmt::format("shipped size: stripped burrowburst {0} + content with its fonts {1}",
                                Megabytes(static_cast<double>(size.ExecutableBytes)),
                                Megabytes(static_cast<double>(size.ContentBytes))),
                    Megabytes(static_cast<double>(size.Total())), "< 10 MB",
                    size.Total() < 10ul * 1024ul * 1024ul});

    constexpr int SAVES = 300;
    // The saves go to a folder of their own in the scratch folder, away from the stores of the
    // cold starts and idle screens.
    const std::vector<double> saves = MeasureDurableSaves(scratch / "save", 30, SAVES);
    rows.push_back(
        {fmt::format("one durable save: the progress of 30 levels stored and flushed (median / p99 of {0})",
                     SAVES),
         fmt::format("{:.2f} / {:.2f} ms", Median(saves), Percentile(saves, 99.0)), "< 1 ms",
         Median(saves) < 1.0});

    std::cout << fmt::format("Burrowburst's figures ({0} build, {1} cores; cold starts in {2})\n\n",
                             BB_BUILD_TYPE, std::thread::hardware_concurrency(), WindowPlace());
    std::cout << "| figure | measured | goal | |\n|---|---|---|---|\n";
    // One missed row is enough to turn the exit code to 1; the table is still printed in full.
    bool all = true;
    for (const Row& row : rows)
    {
        std::cout << fmt::format("| {0} | {1} | {2} | {3} |\n", row.Figure, row.Measured, row.Goal,
                                 row.Met ? "met" : "missed");
        all = all && row.Met;
    }
    std::cout << fmt::format("\nPeak resident memory of the window's start-up: {0}.\n",
                             Megabytes(startPeakKb * 1024.0));
    PrintLevels(reports);
    // A notice for the reader; it doesn't change the exit code.
    if (std::string(BB_BUILD_TYPE) != "Release")
    {
        std::cout << "\nThis is not a Release build: the figures do not stand for the product.\n";
    }
    return all ? 0 : 1;
}

// The child's side of PlayInChild: plays one level and prints its report as JSON. A level id the
// catalogue doesn't have ends in an exception, so the parent sees a failed exit.
int RunPlay(const std::vector<std::string>& args)
{
    std::string level;
    std::uint64_t seed = SEED;
    int record = 0;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2)
    {
        if (args[i] == "--play")
        {
            level = args[i + 1];
        }
        else if (args[i] == "--seed")
        {
            seed = static_cast<std::uint64_t>(IntValue("--seed", args[i + 1], 0, 1 << 30));
        }
        else if (args[i] == "--record")
        {
            record = IntValue("--record", args[i + 1], 0, 100000);
        }
    }
    std::cout << PlayLevel(ContentFolder(), level, seed, record).ToJson() << '\n';
    return 0;
}

} // namespace

// Serves both as the benchmark and as its own children, told apart by the first argument. Exit
// codes: 0 for goals met or a child's report printed, 1 for a missed goal, 2 for bad arguments, 3
// for a failed measurement.
int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try
    {
        // The child modes come first, since their options are unknown to the loop below and would
        // be refused there.
        if (!args.empty() && args[0] == "--play")
        {
            return RunPlay(args);
        }
        if (!args.empty() && args[0] == "--idle")
        {
            return RunIdle(args);
        }
        if (!args.empty() && args[0] == "--session")
        {
            return RunSession(args);
        }
        Options options;
        for (std::size_t i = 0; i < args.size(); ++i)
        {
            const std::string& option = args[i];
            // Each option takes a value, so a name in last place is an error even before it is
            // known whether the name exists.
            if (i + 1 >= args.size())
            {
                throw std::invalid_argument(option + " needs a value");
            }
            // Steps over the value, so the loop's own increment lands on the next name. An option
            // given twice keeps its last value.
            const std::string& value = args[++i];
            if (option == "--runs")
            {
                options.Runs = IntValue(option, value, 1, 1000);
            }
            else if (option == "--jobs")
            {
                options.Jobs = IntValue(option, value, 1, 64);
            }
            else if (option == "--repeats")
            {
                options.Repeats = IntValue(option, value, 1, 1000);
            }
            else if (option == "--levels")
            {
                options.Levels = Split(value);
            }
            else
            {
                throw std::invalid_argument("unknown option " + option);
            }
        }
        return RunFigures(options);
    }
    catch (const std::invalid_argument& e)
    {
        // This handler must stand before the general one, which would otherwise catch bad
        // arguments too and leave out the usage.
        std::cerr << "product_bench: " << e.what()
                  << "\nusage: product_bench [--runs N] [--jobs J] [--repeats R] [--levels ID,ID,...]\n";
        return 2;
    }
    catch (const std::exception& e)
    {
        std::cerr << "product_bench: " << e.what() << '\n';
        return 3;
    }
}
