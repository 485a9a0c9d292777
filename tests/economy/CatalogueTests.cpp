/*
 * Loads game catalogues through GameData::Load and checks both the data they give and the errors
 * they raise. The first test reads the real content folder, while the CatalogueFolder tests build
 * a small folder of copied files and write their own catalogue.json into it. Most of those go
 * through Errors, which writes the text and returns the problems Load collected, so a test can
 * compare the file, the place and the message of each. The last test stands apart and checks how a
 * level identifier is formed from bytes.
 */
#include "EconomyTestSupport.h"
#include "economy/GameData.h"
#include "logic/content/BlockLibrary.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

using namespace Vantrel;
using namespace EconomyTests;
using Vantrel::Gameplay::Logic::ContentError;
using Vantrel::Gameplay::Logic::ContentException;
namespace fs = std::filesystem;

namespace
{

// Tests write only to copies of these files, so the real content stays as it is.
const fs::path CONTENT = fs::path(BB_SOURCE_DIR) / "content";

// A content folder with the game's blocks and first three levels, and a catalogue of the test's.
class CatalogueFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The levels folder has to exist before the copies below, because copy_file does not
        // create missing parent folders.
        fs::create_directories(_folder.Path() / "levels");
        fs::copy_file(CONTENT / "blocks.json", _folder.Path() / "blocks.json");
        // Only these three levels exist in the folder. Tests that need a missing file rely on
        // that, with names such as level_09.json and nope.json.
        for (const char* name : {"level_01.json", "level_02.json", "level_03.json"})
        {
            fs::copy_file(CONTENT / "levels" / name, _folder.Path() / "levels" / name);
        }
        _blocks = Gameplay::Logic::BlockLibrary::LoadFile(_folder.Path() / "blocks.json");
    }

    // Replaces any earlier catalogue. The stream is a temporary, so it is flushed and closed at
    // the end of the statement, before a following Load opens the file.
    void WriteCatalogue(const std::string& text) const
    {
        std::ofstream(_folder.Path() / "catalogue.json", std::ios::trunc) << text;
    }

    // Uses the Load overload that fills a list instead of throwing, and drops the loaded data. An
    // empty result means the catalogue was accepted.
    std::vector<ContentError> Errors(const std::string& catalogue) const
    {
        WriteCatalogue(catalogue);
        std::vector<ContentError> errors;
        GameData::Load(_folder.Path(), *_blocks, errors);
        return errors;
    }

    // Declared before the block library, so the folder is destroyed after it.
    TempFolder _folder;
    std::unique_ptr<Gameplay::Logic::BlockLibrary> _blocks;
};

} // namespace

TEST(Catalogue, TheGameCatalogueHasThreeOrMoreOrderedRegionsWithASlotPerLevel)
{
    const std::unique_ptr<GameData> data = GameData::Load(CONTENT);
    // Fatal, because the front() calls at the end of the test need a region to exist.
    ASSERT_GE(data->Regions.size(), 3u);
    std::set<std::string> ids;
    int count = 0;
    for (const GameRegionData& region : data->Regions)
    {
        SCOPED_TRACE(region.Name);
        EXPECT_FALSE(region.Name.empty());
        EXPECT_FALSE(region.RegionBackground.empty());
        EXPECT_FALSE(region.Levels.empty());
        // Spare slots are allowed, but a level without a slot is not.
        EXPECT_GE(region.LevelSlots.size(), region.Levels.size());
        for (const GameLevelData& level : region.Levels)
        {
            // The set spans all regions, so an identifier repeated in another region also fails
            // here.
            EXPECT_TRUE(ids.insert(level.LevelId()).second) << level.LevelId();
            EXPECT_GT(level.LogicData.Moves, 0);
            EXPECT_FALSE(level.LogicData.VictoryConditions.Conditions.empty());
            ++count;
        }
    }
    EXPECT_EQ(data->GetTotalLevelsCount(), count);
    // Play order follows the level numbers; only the first level is open from the start.
    int number = 0;
    // The number runs on across regions: if the first region held 10 levels, the second would have
    // to begin with level_11. The format pads to two digits, so 1 gives level_01.
    for (const GameRegionData& region : data->Regions)
    {
        for (const GameLevelData& level : region.Levels)
        {
            ++number;
            EXPECT_EQ(level.LevelId(), fmt::format("level_{:02}", number));
            EXPECT_EQ(level.IsUnlockedByDefault, number == 1) << level.LevelId();
        }
    }
    // The source path is kept relative to the content folder, not joined to it.
    EXPECT_EQ(data->Regions.front().Levels.front().SourceFile, fs::path("levels/level_01.json"));
}

TEST_F(CatalogueFolder, ACatalogueIsReadWithItsLevelsArtAndSlots)
{
    // Level 2 is listed before level 1 to show that the catalogue's order is kept, not sorted. The
    // first region has no LevelsSurface and the second no RegionBackground, so the empty error
    // list also shows that both may be left out.
    WriteCatalogue(R"({"Regions": [
        {"Name": "One", "RegionBackground": "art/one.svg", "LevelSlots": [[0, 1], [0.5, 0.25]],
         "Levels": ["levels/level_02.json", "levels/level_01.json"]},
        {"Name": "Two", "LevelSlots": [[1, 0]], "Levels": ["levels/level_03.json"]}]})");
    std::vector<ContentError> errors;
    const auto data = GameData::Load(_folder.Path(), *_blocks, errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(data->Regions.size(), 2u);
    EXPECT_EQ(data->Regions[0].RegionBackground, "art/one.svg");
    EXPECT_EQ(data->Regions[0].LevelsSurface, "");
    EXPECT_EQ(data->Regions[0].Levels[0].LevelId(), "level_02");
    EXPECT_EQ(data->Regions[0].Levels[1].LevelId(), "level_01");
    // Slot 1 is the second pair, [0.5, 0.25], read as X and then Y.
    EXPECT_FLOAT_EQ(data->Regions[0].LevelSlots[1].X, 0.5f);
    EXPECT_FLOAT_EQ(data->Regions[0].LevelSlots[1].Y, 0.25f);
    EXPECT_EQ(data->GetTotalLevelsCount(), 3);
    // Addresses are compared, not contents: both lookups return pointers into the loaded data,
    // which must outlive them.
    EXPECT_EQ(data->FindLevel("level_03"), &data->Regions[1].Levels[0]);
    EXPECT_EQ(data->FindRegionOf(data->Regions[1].Levels[0]), &data->Regions[1]);
    EXPECT_EQ(data->FindLevel("level_99"), nullptr);
}

// Each catalogue must yield exactly one error, so a new case should break one thing only. For a
// repeated identifier the later use is the one reported, and its message names the first.
TEST_F(CatalogueFolder, ProblemsAreReportedWithTheFileAndTheFieldPath)
{
    struct Case
    {
        const char* Name;
        const char* Catalogue;
        // The start of the expected place. In the slot [0.5, 1.5] the second number is above 1, so
        // the path ends in [0][1].
        const char* Where;
        // A fragment that the error's message must contain, not the whole text.
        const char* Message;
    } cases[] = {
        {"missing level file",
         R"({"Regions":[{"Name":"A","LevelSlots":[[0,0],[0,0]],"Levels":["levels/level_01.json","levels/level_09.json"]}]})",
         "Regions[0].Levels[1]", "level file levels/level_09.json not found"},
        {"repeated level identifier",
         R"({"Regions":[{"Name":"A","LevelSlots":[[0,0]],"Levels":["levels/level_02.json"]},
                        {"Name":"B","LevelSlots":[[0,0],[0,0]],"Levels":["levels/level_01.json","levels/level_02.json"]}]})",
         "Regions[1].Levels[1]",
         "level identifier \"level_02\" of levels/level_02.json is already used by "
         "Regions[0].Levels[0] (levels/level_02.json)"},
        {"path out of the folder",
         R"({"Regions":[{"Name":"A","LevelSlots":[[0,0]],"Levels":["../outside.json"]}]})",
         "Regions[0].Levels[0]", "must be a path relative to the content folder"},
        {"absolute path", R"({"Regions":[{"Name":"A","LevelSlots":[[0,0]],"Levels":["/etc/passwd"]}]})",
         "Regions[0].Levels[0]", "must be a path relative to the content folder"},
        {"art outside",
         R"({"Regions":[{"Name":"A","RegionBackground":"../../x.svg","LevelSlots":[[0,0]],"Levels":["levels/level_01.json"]}]})",
         "Regions[0].RegionBackground", "must be a path relative to the content folder"},
        {"too few slots",
         R"({"Regions":[{"Name":"A","LevelSlots":[[0,0]],"Levels":["levels/level_01.json","levels/level_02.json"]}]})",
         "Regions[0].LevelSlots", "1 slots for 2 levels"},
        {"slot off the piece",
         R"({"Regions":[{"Name":"A","LevelSlots":[[0.5,1.5]],"Levels":["levels/level_01.json"]}]})",
         "Regions[0].LevelSlots[0][1]", "from 0 to 1"},
        {"slot not a point",
         R"({"Regions":[{"Name":"A","LevelSlots":[[0.5]],"Levels":["levels/level_01.json"]}]})",
         "Regions[0].LevelSlots[0]", "expected a point"},
        {"empty region", R"({"Regions":[{"Name":"A","Levels":[]}]})", "Regions[0].Levels",
         "at least one level"},
        {"no regions", R"({"Regions":[]})", "Regions", "at least one region"},
        {"misspelled field", R"({"Regions":[{"Name":"A","Level":["levels/level_01.json"]}]})",
         "Regions[0].Level", "unknown field"},
        {"level not a text", R"({"Regions":[{"Name":"A","LevelSlots":[[0,0]],"Levels":[3]}]})",
         "Regions[0].Levels[0]", "expected"},
        {"syntax", "{\"Regions\": [\n  {\"Name\": \"A\",,}\n]}", "line 2", "JSON syntax error"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        const auto errors = Errors(c.Catalogue);
        // Guards errors[0] below. A failure here leaves the whole test, so the cases after it do
        // not run.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].File, (_folder.Path() / "catalogue.json").string());
        // A problem of the JSON text has its line instead of a field path.
        const std::string where = errors[0].Where.empty() && errors[0].Line > 0
                                      ? "line " + std::to_string(errors[0].Line)
                                      : errors[0].Where;
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the place begins with the expected text.
        EXPECT_EQ(where.rfind(c.Where, 0), 0u) << errors[0].ToString();
        EXPECT_NE(errors[0].Message.find(c.Message), std::string::npos) << errors[0].ToString();
    }
}

TEST_F(CatalogueFolder, EveryProblemIsCollectedAndTheThrowingLoadNamesTheFirst)
{
    const std::string catalogue =
        R"({"Regions":[{"Name":"A","LevelSlots":[[0,0],[0,0]],"Levels":["levels/nope.json","levels/level_01.json"]},
                       {"Name":"B","LevelSlots":[[0,0]],"Levels":["levels/level_01.json"]}]})";
    // The missing first file does not stop the loading: level_01 in region B is still found to
    // repeat the one in region A. The errors come in catalogue order.
    const auto errors = Errors(catalogue);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].Where, "Regions[0].Levels[0]");
    EXPECT_EQ(errors[1].Where, "Regions[1].Levels[0]");
    try
    {
        // Reads the catalogue that Errors left on disk. This overload has no error list and throws
        // the first problem instead.
        GameData::Load(_folder.Path());
        FAIL() << "a broken catalogue was accepted";
    }
    catch (const ContentException& e)
    {
        EXPECT_EQ(e.Error.Where, "Regions[0].Levels[0]");
        EXPECT_NE(std::string(e.what()).find("levels/nope.json not found"), std::string::npos);
    }
    // With no catalogue at all, the failure is still a ContentException, not another kind of
    // error.
    fs::remove(_folder.Path() / "catalogue.json");
    EXPECT_THROW(GameData::Load(_folder.Path()), ContentException);
}

TEST_F(CatalogueFolder, ABrokenLevelFileIsReportedByItsOwnFileAndField)
{
    // Overwrites the good copy made in SetUp, giving Moves a text where a number belongs.
    std::ofstream(_folder.Path() / "levels" / "level_02.json", std::ios::trunc)
        << R"({"LevelId": "level_02", "LogicData": {"Moves": "many"}})";
    const auto errors = Errors(
        R"({"Regions":[{"Name":"A","LevelSlots":[[0,0],[0,0]],"Levels":["levels/level_01.json","levels/level_02.json"]}]})");
    ASSERT_EQ(errors.size(), 1u);
    // The error names the level file, not the catalogue that lists it, and its place is a field
    // inside that file.
    EXPECT_NE(errors[0].File.find("level_02.json"), std::string::npos) << errors[0].ToString();
    EXPECT_NE(errors[0].Where.find("Moves"), std::string::npos) << errors[0].ToString();
}

TEST(GameLevelData, ProgressIdentifiersTakeTheTextFormOfAUniversallyUniqueIdentifier)
{
    GameLevelData level("old");
    // The 16 bytes replace the identifier "old". They are written in the order given as lowercase
    // hex, in groups of 4, 2, 2, 2 and 6 bytes; 0x01 keeps its leading zero, so 0x01, 0x23 gives
    // 0123.
    level.SetProgressId(
        {0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf0, 0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef});
    EXPECT_EQ(level.LevelId(), "12345678-9abc-def0-0123-456789abcdef");
}
