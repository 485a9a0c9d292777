// The level catalogue: read with the bundled blocks, its levels from the bundled folder; an
// accepted catalogue is walked as the map walks it.

#include "economy/GameData.h"
#include "economy/GameDataManager.h"
#include "fuzz/BundledContent.h"
#include "fuzz/FuzzTarget.h"

namespace Vantrel::Fuzz
{

using Gameplay::Logic::ContentError;

void RunCatalogue(std::string_view input)
{
    const BundledContent& content = BundledContent::Get();
    std::vector<ContentError> errors;
    const std::unique_ptr<GameData> data = GameData::Parse(
        std::string(input), "catalogue.json", content.Folder(), content.Puzzle().Blocks(), errors);
    // Checked before the null test, so problems reported beside an accepted catalogue must be
    // named too.
    for (const ContentError& error : errors)
    {
        ExpectNamed(error);
    }
    if (data == nullptr)
    {
        Expect(!errors.empty(), "a catalogue refused without a reason");
        return;
    }
    GameDataManager manager(*data);
    int levels = 0;
    // Regions and levels are taken by reference because the checks below compare addresses; a copy
    // would fail them.
    for (GameRegionData& region : data->Regions)
    {
        Expect(!region.Levels.empty(), "a region without levels was kept");
        Expect(region.LevelSlots.size() >= region.Levels.size(), "a level without a slot was kept");
        for (GameLevelData& level : region.Levels)
        {
            ++levels;
            Expect(data->FindRegionOf(level) == &region, "a level found in another region");
            // If two levels share an identifier, the lookup returns one address for both, so at
            // least one of them fails here.
            Expect(data->FindLevel(level.LevelId()) == &level, "a level identifier used twice");
            // The result is dropped: the call is made for each level, the last one included, to
            // show that the step itself does not fail.
            manager.GetNextLevel(region, level.LevelId());
        }
        manager.GetNextRegion(region);
    }
    // Counted by hand in the loop, so the catalogue's own total is checked against an independent
    // number.
    Expect(levels == data->GetTotalLevelsCount(), "the level count does not match the regions");
}

std::vector<std::string> CatalogueSeeds()
{
    return BundledContent::Get().Files("catalogue.json");
}

} // namespace Vantrel::Fuzz
