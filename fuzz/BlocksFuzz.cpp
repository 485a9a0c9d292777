// The blocks file: a library that is accepted reads the bundled levels, and the first two of
// them that it can hold are played, so that odd links (a special that turns into a blocker, a
// long OnDestroy chain) meet the game.

#include "fuzz/BundledContent.h"
#include "fuzz/FuzzTarget.h"
#include "logic/content/BlockLibrary.h"
#include "logic/content/LevelFile.h"

namespace Vantrel::Fuzz
{

using Gameplay::Logic::BlockLibrary;
using Gameplay::Logic::ContentException;
using Gameplay::Logic::LevelFile;

void RunBlocks(std::string_view input)
{
    std::unique_ptr<BlockLibrary> library;
    try
    {
        library = BlockLibrary::Parse(std::string(input), "blocks.json");
    }
    catch (const ContentException& e)
    {
        ExpectNamed(e.Error);
        return;
    }
    Expect(library->Registry().SpikeBomb != nullptr && library->Registry().ColorCandy != nullptr,
           "a library accepted without its registry");
    static const std::vector<std::string> levels = LevelSeeds();
    int played = 0;
    for (std::size_t i = 0; i < levels.size() && played < 2; ++i)
    {
        try
        {
            const LevelFile level = LevelFile::Parse(levels[i], "level.json", *library);
            PlayBriefly(level.LogicData, library->Registry(), InputSeed(input) + i);
            ++played;
        }
        catch (const ContentException& e)
        {
            ExpectNamed(e.Error);
        }
    }
}

std::vector<std::string> BlocksSeeds()
{
    return BundledContent::Get().Files("blocks.json");
}

} // namespace Vantrel::Fuzz
