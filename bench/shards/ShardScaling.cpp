// Runs spread over processes, as a batch engine spreads them over machines:
//
//     shards_bench [--runs N] [--level ID] [--bot NAME] [--max-shards S]   (defaults 4000, level_05, greedy,
//     cores)
//
// 1. N shards on N cores: the same simulation (N runs of the level) played as 1, 2, 4, ... shards
//    at once, one thread each; every shard count should take about 1/N of the time of one (goal:
//    at least 70% of the ideal speed-up while there are as many cores as shards).
// 2. Memory against the run count: the peak resident memory of one simulation of R and of 10 R
//    runs (goal: within 10%; the runs are added up, never kept).
// Build in Release; run on an otherwise idle machine.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fmt/format.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

struct Options
{
    int Runs = 4000;
    std::string Level = "level_05";
    std::string Bot = "greedy";
    int MaxShards = 0;
};

// Starts match3 with the arguments, its output thrown away.
pid_t Start(const std::vector<std::string>& arguments)
{
    // What this program printed must not be flushed a second time by the child.
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid < 0)
    {
        throw std::runtime_error("cannot fork");
    }
    if (pid == 0)
    {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv;
        std::string program = BB_MATCH3;
        argv.push_back(program.data());
        std::vector<std::string> copy = arguments;
        for (std::string& argument : copy)
        {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

// Waits for the process; its peak resident memory in kB.
long Wait(pid_t pid)
{
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        throw std::runtime_error("match3 failed");
    }
    return usage.ru_maxrss;
}

std::vector<std::string> Simulate(const Options& options, int runs)
{
    return {"simulate",    "--content", std::string(BB_SOURCE_DIR) + "/content",
            options.Level, "--runs",    std::to_string(runs),
            "--bot",       options.Bot, "--seed",
            "1",           "--json"};
}

double ShardedSeconds(const Options& options, int shards)
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> children;
    for (int index = 1; index <= shards; ++index)
    {
        std::vector<std::string> arguments = Simulate(options, options.Runs);
        arguments.insert(arguments.end(),
                         {"--threads", "1", "--shard", std::to_string(index) + "/" + std::to_string(shards)});
        children.push_back(Start(arguments));
    }
    for (const pid_t child : children)
    {
        Wait(child);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Options Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--runs")
        {
            options.Runs = std::max(1, std::stoi(value));
        }
        else if (name == "--level")
        {
            options.Level = value;
        }
        else if (name == "--bot")
        {
            options.Bot = value;
        }
        else if (name == "--max-shards")
        {
            options.MaxShards = std::max(1, std::stoi(value));
        }
        else
        {
            throw std::invalid_argument("unknown option " + name);
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        Options options = Parse(argc, argv);
        const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        if (options.MaxShards == 0)
        {
            options.MaxShards = cores;
        }
        fmt::print("# Shards: {0} runs of {1}, {2} bot, on {3} cores\n\n", options.Runs, options.Level,
                   options.Bot, cores);
        fmt::print("| shards | seconds | speed-up | ideal | share of ideal | goal "
                   "|\n|---:|---:|---:|---:|---:|---|\n");
        const double one = ShardedSeconds(options, 1);
        bool ok = true;
        for (int shards = 1; shards <= options.MaxShards; shards *= 2)
        {
            const double seconds = shards == 1 ? one : ShardedSeconds(options, shards);
            const double speedUp = one / seconds;
            const double share = speedUp / shards;
            const bool met = shards > cores || share >= 0.7;
            ok = ok && met;
            fmt::print(
                "| {0} | {1:.2f} | {2:.2f} | {0} | {3:.0f}% | {4} |\n", shards, seconds, speedUp, 100 * share,
                shards > cores ? "more shards than cores" : (met ? "met (>= 70%)" : "MISSED (>= 70%)"));
        }
        const int few = std::max(1, options.Runs / 4);
        std::vector<std::string> small = Simulate(options, few);
        std::vector<std::string> large = Simulate(options, few * 10);
        for (auto* arguments : {&small, &large})
        {
            arguments->insert(arguments->end(), {"--threads", std::to_string(cores)});
        }
        const long smallKb = Wait(Start(small));
        const long largeKb = Wait(Start(large));
        const bool flat = static_cast<double>(largeKb) <= 1.1 * static_cast<double>(smallKb);
        ok = ok && flat;
        fmt::print(
            "\n| runs | peak resident memory | goal |\n|---:|---:|---|\n| {0} | {1} kB | |\n| {2} | {3} kB | "
            "{4} |\n",
            few, smallKb, few * 10, largeKb, flat ? "met (within 10%)" : "MISSED (within 10%)");
        return ok ? 0 : 1;
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "shards_bench: %s\n", e.what());
        return 2;
    }
}
