// The replay script: an accepted script is played on a bundled level (chosen by the input) and
// must print a log of JSON lines ending with the final line, the same log twice.

#include "cli/ReplayCommand.h"
#include "cli/ReplayScript.h"
#include "fuzz/BundledContent.h"
#include "fuzz/FuzzTarget.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace Vantrel::Fuzz
{

using Gameplay::Logic::ContentException;

namespace
{
// Collects the whole log in a string, so that two runs can be compared byte for byte.
std::string Play(const Gameplay::Logic::LevelEntry& level, const Gameplay::Logic::BlockLibrary& blocks,
                 std::uint64_t seed, const std::vector<Cli::Gesture>& gestures)
{
    std::ostringstream log;
    Cli::ReplayCommand::Replay(level.Level, blocks, seed, gestures, log);
    return log.str();
}
} // namespace

void RunReplay(std::string_view input)
{
    std::vector<Cli::Gesture> gestures;
    try
    {
        gestures = Cli::ReplayScript::Parse(std::string(input), "script.txt");
    }
    catch (const ContentException& e)
    {
        ExpectNamed(e.Error);
        return;
    }
    const Gameplay::Logic::ContentSet& puzzle = BundledContent::Get().Puzzle();
    const std::uint64_t seed = InputSeed(input);
    // The remainder picks the level, so the bundled set must not be empty: with 5 levels, a seed
    // of 17 picks index 2.
    const Gameplay::Logic::LevelEntry& level = puzzle.Levels()[seed % puzzle.Levels().size()];
    const std::string log = Play(level, puzzle.Blocks(), seed, gestures);
    std::istringstream lines(log);
    std::string line;
    std::string last;
    while (std::getline(lines, line))
    {
        // With exceptions turned off, a malformed line gives a discarded value, which is not an
        // object and so fails the next check with the line in its message.
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        // Has to precede the lookup below, because reading a missing key of a const object is
        // undefined in this library.
        Expect(event.is_object() && event.contains("e"), "a log line that is no event: " + line);
        last = event["e"].get<std::string>();
    }
    // An empty log fails here too, since last is then still empty.
    Expect(last == "final", "the log does not end with the final line");
    // A second run with equal arguments exposes state carried over from the first one.
    Expect(Play(level, puzzle.Blocks(), seed, gestures) == log, "the same script printed another log");
}

std::vector<std::string> ReplaySeeds()
{
    // Between them the scripts hold swaps, taps, a double tap, boosters, comments, a blank line
    // and cells off the board.
    return {
        "# a few moves on any level\nswap 4 5 right\nswap 3 6 up\ntap 2 2\n",
        "booster hammer\ntap 4 4\nbooster blockswap\nswap 1 1 down\n",
        "booster spikebomb\ntap 0 0\nbooster blockcolor\ntap 9 9\ndoubletap 5 5\n",
        "swap -1 0 left\ntap 10 3\nswap 9 9 down   # off the board: refused\n\n",
    };
}

} // namespace Vantrel::Fuzz
