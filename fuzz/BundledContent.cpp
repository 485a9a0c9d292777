/*
 * Loads the bundled content once and gives the fuzz targets their seed texts and shared checks.
 * The constructor stops with an exception if the puzzle content or the catalogue reports a
 * problem, so the accessors can dereference their pointers without a test. InputSeed and
 * PlayBriefly belong together: the first turns an input into a number, the second plays a level
 * from it, so the same bytes lead to the same seeds.
 */
#include "fuzz/BundledContent.h"

#include "cli/Simulator.h"
#include "engine/services/Log.h"
#include "fuzz/FuzzTarget.h"
#include "tools/RegularFile.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Vantrel::Fuzz
{

namespace
{
std::filesystem::path ContentFolder()
{
    // An empty variable counts as unset; otherwise it would give an empty path.
    if (const char* folder = std::getenv("BB_FUZZ_CONTENT"); folder != nullptr && *folder != '\0')
    {
        return folder;
    }
    return std::filesystem::path(BB_SOURCE_DIR) / "content";
}

std::string Describe(const std::vector<Gameplay::Logic::ContentError>& errors)
{
    std::string text;
    for (const auto& error : errors)
    {
        text += "\n  " + error.ToString();
    }
    return text;
}
} // namespace

const BundledContent& BundledContent::Get()
{
    // If the constructor throws, the static stays uninitialised and the next call tries again.
    static const BundledContent content;
    return content;
}

BundledContent::BundledContent() : _folder(ContentFolder())
{
    // Set before the first load, so that the loaders' messages are already dropped.
    Engine::Log::SetSink([](Engine::LogLevel, const std::string&) {});
    std::vector<Gameplay::Logic::ContentError> errors;
    _puzzle = Gameplay::Logic::ContentSet::Load(_folder, errors);
    if (_puzzle == nullptr || !errors.empty() || _puzzle->Levels().empty())
    {
        throw std::runtime_error("the bundled content of " + _folder.string() +
                                 " does not load:" + Describe(errors));
    }
    // Needs the blocks of the puzzle loaded above. The same error list is passed on, which works
    // because it is known to be empty here.
    _catalogue = GameData::Load(_folder, _puzzle->Blocks(), errors);
    if (_catalogue == nullptr || !errors.empty())
    {
        throw std::runtime_error("the bundled catalogue does not load:" + Describe(errors));
    }
    _dailyRewards = DailyRewardsData::Load(_folder);
    _wheel = SpinWheelData::Load(_folder);
}

std::vector<std::string> BundledContent::Files(std::string_view relative) const
{
    const std::filesystem::path path = _folder / relative;
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(path))
    {
        for (const auto& entry : std::filesystem::directory_iterator(path))
        {
            files.push_back(entry.path());
        }
        // directory_iterator gives no fixed order; sorting keeps the seeds in the same order on
        // each run.
        std::sort(files.begin(), files.end());
    }
    else
    {
        // A path that does not exist also lands here and is reported by the read below.
        files.push_back(path);
    }
    std::vector<std::string> texts;
    for (const auto& file : files)
    {
        Tools::FileText text = Tools::ReadRegularFile(file);
        if (!text.Ok())
        {
            throw std::runtime_error(file.string() + ": " + text.Problem);
        }
        texts.push_back(std::move(text.Text));
    }
    return texts;
}

std::uint64_t InputSeed(std::string_view input)
{
    // FNV-1a: stable across runs and builds, unlike std::hash.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : input)
    {
        // The cast keeps a byte such as 0xFF at 255; where char is signed it would extend to 64
        // one-bits and change the hash. The product wraps modulo 2^64, and an empty input returns
        // the starting value.
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

void PlayBriefly(const Gameplay::Logic::GameLevelLogicDefinition& level,
                 const Gameplay::Logic::BlockDefinitionRegistry& registry, std::uint64_t seed)
{
    constexpr int TURNS = 3;
    for (const Cli::EBotKind bot : {Cli::EBotKind::Random, Cli::EBotKind::Greedy})
    {
        // Both bots get the same pair of seeds, so their runs differ by the bot kind alone.
        const Cli::RunResult result = Cli::Simulator(level, registry, bot).PlayOne(seed, seed + 1, TURNS);
        Expect(result.Turns <= TURNS, "a run played more turns than it was given");
        Expect(result.MovesLeft >= 0 && result.MovesLeft <= level.Moves, "moves left outside the budget");
        Expect(result.Score >= 0, "a negative score");
    }
}

void ExpectNamed(const Gameplay::Logic::ContentError& error)
{
    Expect(!error.File.empty() && !error.Message.empty(),
           "a problem without its file or message: " + error.ToString());
}

} // namespace Vantrel::Fuzz
