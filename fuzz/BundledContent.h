#pragma once

#include "economy/DailyRewardsData.h"
#include "economy/GameData.h"
#include "economy/SpinWheelData.h"
#include "logic/content/ContentSet.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Fuzz
{

// The game's bundled content, loaded once for every input: the blocks and levels that fuzzed
// files are read and played with, and the seeds. The folder is $BB_FUZZ_CONTENT, else the
// source tree's content folder. Loading it also silences the log for the whole process: the
// loaders still format every message, but a fuzzer prints nothing per input.
class BundledContent
{
public:
    static const BundledContent& Get();

    const std::filesystem::path& Folder() const { return _folder; }
    const Gameplay::Logic::ContentSet& Puzzle() const { return *_puzzle; }
    // Not const: the game's managers take the catalogue by reference. Only read from.
    GameData& Catalogue() const { return *_catalogue; }
    const DailyRewardsData& DailyRewards() const { return _dailyRewards; }
    const SpinWheelData& Wheel() const { return _wheel; }

    // The bytes of a file of the content folder, or of every file of a folder of it (in name order).
    std::vector<std::string> Files(std::string_view relative) const;

private:
    BundledContent();

    std::filesystem::path _folder;
    std::unique_ptr<Gameplay::Logic::ContentSet> _puzzle;
    std::unique_ptr<GameData> _catalogue;
    DailyRewardsData _dailyRewards;
    SpinWheelData _wheel;
};

// A seed derived from the input, so that a replay of the same file plays the same game.
std::uint64_t InputSeed(std::string_view input);

// Plays the first turns of a level with both bots: an accepted level must be playable.
void PlayBriefly(const Gameplay::Logic::GameLevelLogicDefinition& level,
                 const Gameplay::Logic::BlockDefinitionRegistry& registry, std::uint64_t seed);

// A problem a loader reported must name its file and say what is wrong.
void ExpectNamed(const Gameplay::Logic::ContentError& error);

} // namespace Vantrel::Fuzz
