// The level file: read with the bundled blocks; a level that is accepted is played.

#include "fuzz/BundledContent.h"
#include "fuzz/FuzzTarget.h"
#include "logic/content/LevelFile.h"

namespace Vantrel::Fuzz
{

using Gameplay::Logic::ContentException;
using Gameplay::Logic::LevelFile;

void RunLevel(std::string_view input)
{
    const BundledContent& content = BundledContent::Get();
    const Gameplay::Logic::BlockLibrary& blocks = content.Puzzle().Blocks();
    try
    {
        const LevelFile level = LevelFile::Parse(std::string(input), "level.json", blocks);
        Expect(!level.LevelId.empty(), "a level accepted without an identifier");
        PlayBriefly(level.LogicData, blocks.Registry(), InputSeed(input));
    }
    catch (const ContentException& e)
    {
        ExpectNamed(e.Error);
    }
}

std::vector<std::string> LevelSeeds()
{
    return BundledContent::Get().Files("levels");
}

} // namespace Vantrel::Fuzz
