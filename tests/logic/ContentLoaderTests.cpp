/*
 * Checks how block libraries and level files are read from JSON, on good input and on bad. Good
 * texts go through Parse, and the tests compare the resulting fields, defaults and block pointers.
 * Bad texts are rows of two parameter tables: ErrorOf catches the ContentException, PlaceOf turns
 * it into one place string, and the test compares the file, the place and a part of the message. A
 * level names its blocks, so a library has to be parsed before it. Several text fragments are not
 * valid JSON alone; the helper or fragment next to them supplies the missing braces.
 */
#include "logic/content/BlockLibrary.h"
#include "logic/content/ContentError.h"
#include "logic/content/LevelFile.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace
{
using namespace Vantrel::Gameplay::Logic;

// red links to blocks defined further down, and choc_2 to choc_1 after it, so links can only be
// resolved once the later names are known. The level cases depend on this list too: acorn is its
// only Droppable, bubble lives on the Over layer, and the FillBoard goals list its four Main-layer
// specials (red_hbomb, red_vbomb, candy, spike).
const char* const BLOCKS = R"({
  "Blocks": [
    {"Name": "red", "BlockGroup": "Red", "HLineChain": "red_hbomb", "VLineChain": "red_vbomb", "LineChain": "candy"},
    {"Name": "blue", "BlockGroup": "Blue", "Image": "art/blocks/blue.svg"},
    {"Name": "green", "BlockGroup": "Green"},
    {"Name": "red_hbomb", "BlockGroup": "Red", "BlockType": "HorizontalBomb", "ScoreValue": 20},
    {"Name": "red_vbomb", "BlockGroup": "Red", "BlockType": "VerticalBomb"},
    {"Name": "candy", "BlockGroup": "Special", "BlockType": "ColorCandy"},
    {"Name": "spike", "BlockGroup": "Special", "BlockType": "SpikeBomb"},
    {"Name": "acorn", "BlockGroup": "Droppable", "BlockType": "Droppable"},
    {"Name": "bubble", "BlockGroup": "Special", "BlockType": "Bubble", "LayerID": "Over", "CanMove": false},
    {"Name": "choc_2", "BlockType": "Chocolate", "LayerID": "Over", "OnDestroy": "choc_1"},
    {"Name": "choc_1", "BlockType": "Chocolate", "LayerID": "Over"}
  ],
  "Registry": {"SpikeBomb": "spike", "ColorCandy": "candy"}
})";

std::unique_ptr<BlockLibrary> Library()
{
    // The second argument is the name that errors carry as File; the text itself comes from
    // BLOCKS. The caller owns the library and has to keep it alive while it uses a level parsed
    // with it, because the level points at the library's definitions.
    return BlockLibrary::Parse(BLOCKS, "blocks.json");
}

// A level whose LogicData members are given as text (Board may be left out).
std::string Level(const std::string& logicData, const std::string& id = "level_x")
{
    return R"({"LevelId": ")" + id + R"(", "LogicData": {)" + logicData + "}}";
}

// Three colours, because a sheet with only two colour groups is refused (TwoColourSheet). blue has
// weight 3 and the other two leave Weight out, which lets one sheet show both a given and a
// default weight.
const std::string SHEET =
    R"("BlockSheet": [{"Block": "red"}, {"Block": "blue", "Weight": 3}, {"Block": "green"}])";
// This goal can be met, since SHEET spawns red. Cases about something else add it so that the goal
// check finds nothing to report.
const std::string GOALS = R"("VictoryConditions": [{"Type": "Remove", "Value": 5, "Definitions": ["red"]}])";

// Runs load and returns a copy of the error it threw. Only ContentException is caught: another
// exception type goes on to GoogleTest, which fails the test, so a loader that lets a foreign
// exception out does not pass.
ContentError ErrorOf(const std::function<void()>& load)
{
    try
    {
        load();
    }
    catch (const ContentException& e)
    {
        return e.Error;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so a value is still
    // needed. The caller goes on with an empty error.
    ADD_FAILURE() << "no ContentException";
    return {};
}

// The place of a problem as the cases name it: the field path, or "line L, column C" for a
// problem of the JSON text itself.
std::string PlaceOf(const ContentError& error)
{
    // A field path wins over a line number when both are set. An error with neither gives an empty
    // string, which equals no row of the tables, so a problem without a place fails its case.
    if (error.Where.empty() && error.Line > 0)
    {
        return "line " + std::to_string(error.Line) + ", column " + std::to_string(error.Column);
    }
    return error.Where;
}

TEST(BlockLibraryTest, ReadsFieldsDefaultsLinksAndRegistry)
{
    const auto library = Library();
    // BLOCKS has eleven entries; change this number together with it.
    ASSERT_EQ(library->Definitions().size(), 11u);
    const BlockDefinition* red = library->Find("red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->BlockGroup, EBlockGroup::Red);
    EXPECT_EQ(red->BlockType, EBlockType::Animal); // defaults
    EXPECT_EQ(red->LayerID, ELayerID::Main);
    EXPECT_TRUE(red->CanMove);
    EXPECT_EQ(red->ScoreValue, 10);
    // Links are compared as pointers: each has to be the very object that Find returns, not a copy
    // of the same name. red stands before the three blocks it links to, so this also covers links
    // to later entries.
    EXPECT_EQ(red->HLineChain, library->Find("red_hbomb"));
    EXPECT_EQ(red->VLineChain, library->Find("red_vbomb"));
    EXPECT_EQ(red->LineChain, library->Find("candy"));
    // A link that the JSON leaves out is null.
    EXPECT_EQ(red->PlusChain, nullptr);
    EXPECT_EQ(library->Find("red_hbomb")->ScoreValue, 20);
    EXPECT_EQ(library->Find("blue")->Image, "art/blocks/blue.svg");
    EXPECT_FALSE(library->Find("bubble")->CanMove);
    EXPECT_EQ(library->Find("choc_2")->OnDestroy, library->Find("choc_1"));
    EXPECT_EQ(library->Registry().SpikeBomb, library->Find("spike"));
    EXPECT_EQ(library->Registry().ColorCandy, library->Find("candy"));
    // An unknown name gives null here, not an exception. Inside a file, a link to an unknown block
    // is an error (UnknownLink).
    EXPECT_EQ(library->Find("nothing"), nullptr);
}

// One faulty text and the error expected for it. Name becomes part of the test name, so it has to
// be unique in its table and hold only letters, digits and underscores. Where is compared as a
// whole, in the form PlaceOf returns.
struct BadInput
{
    const char* Name;
    std::string Text;
    std::string Where;
    std::string Message; // a part of the message
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as BadInput. Without it, a failing case would be shown as a dump of the struct's
// bytes instead of its name.
void PrintTo(const BadInput& input, std::ostream* os)
{
    *os << input.Name;
}

class BadBlocksTest : public testing::TestWithParam<BadInput>
{
};

TEST_P(BadBlocksTest, NamesFileAndPlace)
{
    const BadInput& input = GetParam();
    // The path is a label: Parse receives the text directly, and the same string has to come back
    // as error.File.
    const ContentError error = ErrorOf([&] { BlockLibrary::Parse(input.Text, "content/blocks.json"); });
    EXPECT_EQ(error.File, "content/blocks.json");
    EXPECT_EQ(PlaceOf(error), input.Where);
    // A substring search lets the table give just the telling part of a message. If it is absent,
    // the full error is printed.
    EXPECT_NE(error.Message.find(input.Message), std::string::npos) << error.ToString();
}

// Besides adding the registry, this ends the text: its last brace closes the object that the case
// opened before "Blocks". It refers to s and c, so a case that should get past the registry needs
// BASE in its list.
const std::string REGISTRY = R"(, "Registry": {"SpikeBomb": "s", "ColorCandy": "c"}})";
// Two valid blocks that take the indexes 0 and 1, so the first block a case adds after them is
// Blocks[2]. Their types fit the two registry entries; RegistryWrongKind points SpikeBomb at c to
// break that.
const std::string BASE =
    R"({"Name": "s", "BlockType": "SpikeBomb"}, {"Name": "c", "BlockType": "ColorCandy"})";

INSTANTIATE_TEST_SUITE_P(
    Cases, BadBlocksTest,
    testing::Values(
        BadInput{"SyntaxError", "{\n  \"Blocks\": [\n    {\"Name\": \"a\",}\n  ]\n}", "line 3, column 18",
                 "JSON syntax error"},
        BadInput{"TruncatedFile", "{\n  \"Blocks\": [", "line 2, column 14", "JSON syntax error"},
        BadInput{"NumberTooLarge", "{\"Blocks\": [\n{\"Name\": \"x\", \"ScoreValue\": 3E700}]}",
                 "line 2, column 29", "number overflow"},
        BadInput{"IntegerOutOfRange", R"({"Blocks": [{"Name": "x", "ScoreValue": 99999999999}]})",
                 "Blocks[0].ScoreValue", "integer out of range"},
        BadInput{"NotAnObject", "[1, 2]", "top level", "expected an object"},
        BadInput{"MissingBlocks", R"({"Registry": {}})", "Blocks", "missing field"},
        BadInput{"EmptyBlocks", R"({"Blocks": []})", "Blocks", "no block"},
        BadInput{"UnknownGroup",
                 R"({"Blocks": [)" + BASE + R"(, {"Name": "x", "BlockGroup": "Cyan"}])" + REGISTRY,
                 "Blocks[2].BlockGroup", "unknown BlockGroup 'Cyan'"},
        BadInput{"UnknownType", R"({"Blocks": [{"Name": "x", "BlockType": "Bomb"}]})", "Blocks[0].BlockType",
                 "unknown BlockType 'Bomb'"},
        BadInput{"UnknownLayer", R"({"Blocks": [{"Name": "x", "LayerID": "Top"}]})", "Blocks[0].LayerID",
                 "unknown LayerID 'Top'"},
        BadInput{"UnknownLink", R"({"Blocks": [)" + BASE + R"(, {"Name": "x", "LChain": "y"}])" + REGISTRY,
                 "Blocks[2].LChain", "unknown block 'y'"},
        BadInput{"DuplicateName", R"({"Blocks": [)" + BASE + R"(, {"Name": "s"}])" + REGISTRY,
                 "Blocks[2].Name", "already defined at Blocks[0]"},
        BadInput{"MissingName", R"({"Blocks": [{"BlockGroup": "Red"}]})", "Blocks[0].Name", "missing field"},
        BadInput{"WrongType", R"({"Blocks": [{"Name": "x", "ScoreValue": "ten"}]})", "Blocks[0].ScoreValue",
                 "expected an integer, found a string"},
        BadInput{"NegativeScore", R"({"Blocks": [{"Name": "x", "ScoreValue": -5}]})", "Blocks[0].ScoreValue",
                 "must not be negative"},
        BadInput{"HugeScore", R"({"Blocks": [{"Name": "x", "ScoreValue": 5000000}]})", "Blocks[0].ScoreValue",
                 "must be at most 1000000, not 5000000"},
        BadInput{"NullScore", R"({"Blocks": [{"Name": "x", "ScoreValue": null}]})", "Blocks[0].ScoreValue",
                 "expected an integer, found null"},
        BadInput{"MisspelledField", R"({"Blocks": [{"Name": "x", "Colour": "Red"}]})", "Blocks[0].Colour",
                 "unknown field"},
        BadInput{"ImageOutsideContent", R"({"Blocks": [{"Name": "x", "Image": "../secret.svg"}]})",
                 "Blocks[0].Image", "must be a path relative to the content folder"},
        BadInput{"AbsoluteShadow", R"({"Blocks": [{"Name": "x", "Shadow": "/etc/passwd"}]})",
                 "Blocks[0].Shadow", "must be a path relative to the content folder"},
        BadInput{"OnDestroyLoop",
                 R"({"Blocks": [)" + BASE +
                     R"(, {"Name": "a", "OnDestroy": "b"}, {"Name": "b", "OnDestroy": "a"}])" + REGISTRY,
                 "Blocks[2].OnDestroy", "loop"},
        BadInput{"MissingRegistry", R"({"Blocks": [)" + BASE + "]}", "Registry", "missing field"},
        BadInput{"RegistryWrongKind",
                 R"({"Blocks": [)" + BASE + R"(], "Registry": {"SpikeBomb": "c", "ColorCandy": "c"}})",
                 "Registry.SpikeBomb", "expected a SpikeBomb"},
        BadInput{"RegistryUnknownBlock",
                 R"({"Blocks": [)" + BASE + R"(], "Registry": {"SpikeBomb": "s", "ColorCandy": "z"}})",
                 "Registry.ColorCandy", "unknown block 'z'"}),
    [](const testing::TestParamInfo<BadInput>& test) { return std::string(test.param.Name); });

TEST(BlockLibraryTest, MissingFileIsNamed)
{
    const ContentError error = ErrorOf([] { BlockLibrary::LoadFile("no/such/blocks.json"); });
    EXPECT_EQ(error.File, "no/such/blocks.json");
    EXPECT_EQ(error.Message, "file not found");
    // A missing file has no field or line to point at, so the text is just the path as passed, a
    // colon and the message.
    EXPECT_EQ(error.ToString(), "no/such/blocks.json: file not found");
}

TEST(BlockLibraryTest, FolderInsteadOfFileIsNamed)
{
    // The source folder surely exists, so this is not the missing-file case. On Linux a folder can
    // be opened like a file and only reading it fails, which is why it needs a message of its own.
    const ContentError error = ErrorOf([] { BlockLibrary::LoadFile(BB_SOURCE_DIR); });
    EXPECT_NE(error.Message.find("folder"), std::string::npos);
}

TEST(LevelFileTest, ReadsIdentityRulesAndDefaultBoard)
{
    const auto library = Library();
    // The text is written out in full because Level sets no fields beside LogicData except the id.
    // The FillBoard goal lists the three colours of SHEET and the four Main-layer specials; a list
    // of only red and blue is refused (FillGoalMissesASpecial).
    const LevelFile level = LevelFile::Parse(
        R"({"LevelId": "level_07", "IsUnlockedByDefault": true, "DescriptionLocKey": "ui_level_07_description",
            "LogicData": {"Moves": 18, "MovesLeftBonus": 40,
            "StarsConditions": {"FirstStarScore": 100, "SecondStarScore": 200, "ThirdStarScore": 300}, )" +
            SHEET + ", " +
            R"("VictoryConditions": [{"Type": "Remove", "Value": 5, "Definitions": ["red", "blue"], "Icon": "i.svg"},
                                     {"Type": "FillBoard", "Definitions": ["red", "blue", "green", "red_hbomb", "red_vbomb", "candy", "spike"]}]}})",
        "level_07.json", *library);
    EXPECT_EQ(level.LevelId, "level_07");
    EXPECT_TRUE(level.IsUnlockedByDefault);
    EXPECT_EQ(level.DescriptionLocKey, "ui_level_07_description");
    const GameLevelLogicDefinition& data = level.LogicData;
    EXPECT_EQ(data.Moves, 18);
    EXPECT_EQ(data.MovesLeftBonus, 40);
    EXPECT_EQ(data.StarsConditions.FirstStarScore, 100);
    EXPECT_EQ(data.StarsConditions.ThirdStarScore, 300);
    ASSERT_EQ(data.BlockSheet.SpawnChances.size(), 3u);
    EXPECT_EQ(data.BlockSheet.SpawnChances[0].Block, library->Find("red"));
    // SHEET gives red no Weight, so 1 is the default. The entries keep their order in the file,
    // which makes index 1 blue with its weight of 3.
    EXPECT_EQ(data.BlockSheet.SpawnChances[0].Weight, 1);
    EXPECT_EQ(data.BlockSheet.SpawnChances[1].Weight, 3);
    ASSERT_EQ(data.VictoryConditions.Conditions.size(), 2u);
    const Condition& remove = data.VictoryConditions.Conditions[0];
    EXPECT_EQ(remove.Type, EConditionType::Remove);
    EXPECT_EQ(remove.Value, 5);
    EXPECT_FALSE(remove.All);
    // The names are resolved to the library's own definitions, in the order of the file.
    EXPECT_EQ(remove.Definitions,
              (std::vector<const BlockDefinition*>{library->Find("red"), library->Find("blue")}));
    EXPECT_EQ(remove.Icon, "i.svg");
    EXPECT_EQ(data.VictoryConditions.Conditions[1].Type, EConditionType::FillBoard);
    EXPECT_EQ(data.VictoryConditions.Conditions[1].Value, 10); // default
    // No Board: the default layout.
    EXPECT_EQ(data.Board.CountCell(ECellType::Default), 64);
    EXPECT_EQ(data.Board.CountCell(ECellType::Spawner), 8);
    // 64 + 8 + 28 = 100, the whole 10 x 10 board, so the default layout has no Empty cell and no
    // DropPoint.
    EXPECT_EQ(data.Board.CountCell(ECellType::Unused), 28);
}

TEST(LevelFileTest, ReadsCellsAndLayerPresets)
{
    const auto library = Library();
    // The acorn needs the row of D cells at the bottom: a droppable preset on a board without a
    // drop point is refused (DroppableWithoutDropPoint). Column 1 is free of holes from the acorn
    // down to that row. The row starting with "bc" is filled up with blanks because each row must
    // have exactly 10 characters.
    const LevelFile level = LevelFile::Parse(Level(SHEET + ", " + GOALS + R"(, "Board": {
        "Cells": ["SSSSSSSSSS", "..........", "....X.....", "E.........", "..........",
                  "..........", "..........", "..........", "..........", "DDDDDDDDDD"],
        "Legend": {"a": "acorn", "b": "bubble", "c": "choc_2"},
        "Main": ["..........", ".a........", "..........", "..........", "..........",
                 "..........", "..........", "..........", "..........", ".........."],
        "Over": ["..........", "..........", "..........", "..........", "bc        ",
                 "..........", "..........", "..........", "..........", ".........."]})"),
                                             "l.json", *library);
    const BoardDefinition& board = level.LogicData.Board;
    EXPECT_EQ(board.GetCell(0, 0)->Type, ECellType::Spawner);
    // GetCell takes the column first, then the row: the X is character 4 of row 2. On (0, 0), (5,
    // 5) and (9, 9) a mix-up of the two would not show.
    EXPECT_EQ(board.GetCell(4, 2)->Type, ECellType::Unused);
    EXPECT_EQ(board.GetCell(0, 3)->Type, ECellType::Empty);
    EXPECT_EQ(board.GetCell(9, 9)->Type, ECellType::DropPoint);
    EXPECT_EQ(board.GetCell(5, 5)->Type, ECellType::Default);
    EXPECT_EQ(board.GetCell(1, 1)->MainLayer, library->Find("acorn"));
    EXPECT_EQ(board.GetCell(0, 4)->OverLayer, library->Find("bubble"));
    EXPECT_EQ(board.GetCell(1, 4)->OverLayer, library->Find("choc_2"));
    // This is a blank of the "bc" row. A blank means no preset, just like the dots of the other
    // rows, and needs no Legend entry.
    EXPECT_EQ(board.GetCell(2, 4)->OverLayer, nullptr);
    EXPECT_EQ(board.CountDefinition(library->Find("acorn")), 1);
}

class BadLevelTest : public testing::TestWithParam<BadInput>
{
};

TEST_P(BadLevelTest, NamesFileAndPlace)
{
    const BadInput& input = GetParam();
    // The library is parsed outside ErrorOf, so a fault in BLOCKS cannot be taken for the level
    // error that the case expects.
    const auto library = Library();
    const ContentError error =
        ErrorOf([&] { LevelFile::Parse(input.Text, "levels/level_x.json", *library); });
    EXPECT_EQ(error.File, "levels/level_x.json");
    EXPECT_EQ(PlaceOf(error), input.Where);
    EXPECT_NE(error.Message.find(input.Message), std::string::npos) << error.ToString();
}

// Builds a JSON array that repeats one row: Rows("ab", 2) gives ["ab", "ab"]. The default of 10 is
// the number of rows a grid must have; TooFewRows passes 9 to break that. The row is not escaped,
// so it must not contain a quote or a backslash.
std::string Rows(const std::string& row, int count = 10)
{
    std::string rows;
    for (int i = 0; i < count; ++i)
    {
        rows += (i == 0 ? "\"" : ", \"") + row + "\"";
    }
    return "[" + rows + "]";
}

// A layer grid with `row` as row 0 and nothing below.
std::string TopRow(const std::string& row)
{
    // Rows starts with a bracket, which substr(1) cuts off because this text has already opened
    // the array. The new row and the 9 dotted ones make the 10 rows of a grid.
    return "[\"" + row + "\", " + Rows("..........", 9).substr(1);
}

std::string WithBoard(const std::string& board)
{
    // The sheet and the goal are valid, so the fault of such a case lies in its board. SHEET has
    // no acorn, which means that droppables come only from the presets a case adds.
    return Level(SHEET + ", " + GOALS + R"(, "Board": {)" + board + "}");
}

// This grid has holes in columns 0 and 9 but no spawner and no drop point. Used alone it is the
// NoSpawner case. The cases that add a faulty Legend, Main or Over to it therefore also show that
// those faults are reported before the missing spawner; adding a spawner here would lose that.
const std::string CELLS = R"("Cells": )" + Rows("X........X");

// Spawners on top, then a board whose only drop point lies in a corner no block can slide into.
const std::string CORNER_DROP_POINT = R"("Cells": ["XSSSSSSSSX", "X........X", "X........X", "X........X",
    "X........X", "X........X", "X........X", "X........X", "X........X", "XXXXXXXXXD"])";

// Lists the same seven blocks as the valid FillBoard goal above, so that
// EmptyCellBelowAWideHoleToFill fails on its board and not on its goal. There the holes cover
// columns 3 to 5 of row 1, so the E at column 4 of row 2 can be reached neither from straight
// above nor from either diagonal.
const std::string FILL_GOAL = R"("VictoryConditions": [{"Type": "FillBoard",
    "Definitions": ["red", "blue", "green", "red_hbomb", "red_vbomb", "candy", "spike"]}])";

// SyntaxError points at column 14, the last character of "BlockSheet", which stands where a comma
// was due. WeightSumOverflow has weights that are valid one by one: only the sum 2147483647 + 1 +
// 1 is too large. TwoColourSheet has three blocks, but acorn is in the Droppable group, which
// leaves 2 colours. In AllGoalMetAtOnce no bubble is on the board, so nothing is left to remove.
// DescriptionKeyNotAKey inserts its field at index 1, right after the opening brace, because Level
// only takes LogicData members. In CheckerboardOfIsolatedCells the playable cells touch only at
// their corners.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLevelTest,
    testing::Values(
        BadInput{"SyntaxError",
                 "{\"LevelId\": \"a\",\n\"LogicData\": {\n  \"Moves\": 20\n  \"BlockSheet\": []}}",
                 "line 4, column 14", "JSON syntax error"},
        BadInput{"MissingLevelId", R"({"LogicData": {}})", "LevelId", "missing field"},
        BadInput{"EmptyLevelId", Level(SHEET + ", " + GOALS, ""), "LevelId", "identifier"},
        BadInput{"MissingLogicData", R"({"LevelId": "a"})", "LogicData", "missing field"},
        BadInput{"ZeroMoves", Level(R"("Moves": 0, )" + SHEET + ", " + GOALS), "LogicData.Moves",
                 "must be positive"},
        BadInput{"MovesNotANumber", Level(R"("Moves": "20", )" + SHEET + ", " + GOALS), "LogicData.Moves",
                 "expected an integer"},
        BadInput{"MovesNull", Level(R"("Moves": null, )" + SHEET + ", " + GOALS), "LogicData.Moves",
                 "expected an integer, found null"},
        BadInput{"MovesHuge", Level(R"("Moves": 2147483647, )" + SHEET + ", " + GOALS), "LogicData.Moves",
                 "must be at most 999, not 2147483647"},
        BadInput{
            "GoalValueHuge",
            Level(
                SHEET +
                R"(, "VictoryConditions": [{"Type": "Remove", "Value": 2147483647, "Definitions": ["red"]}])"),
            "LogicData.VictoryConditions[0].Value", "a Value from 1 to 9999, not 2147483647"},
        BadInput{"LevelIdWithSpace", Level(SHEET + ", " + GOALS, "level 1"), "LevelId",
                 "'level 1' is not a plain identifier"},
        BadInput{"LevelIdClimbing", Level(SHEET + ", " + GOALS, "../level_01"), "LevelId",
                 "not a plain identifier"},
        BadInput{"LevelIdWithControlByte", Level(SHEET + ", " + GOALS, "a\\u0001b"), "LevelId",
                 "control character U+0001 in a text"},
        BadInput{
            "WeightSumOverflow",
            Level(
                R"("BlockSheet": [{"Block": "red", "Weight": 2147483647}, {"Block": "blue"}, {"Block": "green"}], )" +
                GOALS),
            "LogicData.BlockSheet", "the weights add up to more than 2147483647"},
        BadInput{"NullWeight", Level(R"("BlockSheet": [{"Block": "red", "Weight": null}], )" + GOALS),
                 "LogicData.BlockSheet[0].Weight", "expected an integer, found null"},
        BadInput{"MissingSheet", Level(GOALS), "LogicData.BlockSheet", "missing field"},
        BadInput{"EmptySheet", Level(R"("BlockSheet": [], )" + GOALS), "LogicData.BlockSheet", "empty"},
        BadInput{
            "TwoColourSheet",
            Level(R"("BlockSheet": [{"Block": "red"}, {"Block": "blue"}, {"Block": "acorn"}], )" + GOALS),
            "LogicData.BlockSheet", "2 colour groups; it needs at least 3"},
        BadInput{"ZeroWeight", Level(R"("BlockSheet": [{"Block": "red", "Weight": 0}], )" + GOALS),
                 "LogicData.BlockSheet[0].Weight", "must be positive"},
        BadInput{"NegativeWeight",
                 Level(R"("BlockSheet": [{"Block": "red"}, {"Block": "blue", "Weight": -2}], )" + GOALS),
                 "LogicData.BlockSheet[1].Weight", "must be positive"},
        BadInput{"UnknownSheetBlock", Level(R"("BlockSheet": [{"Block": "rde"}], )" + GOALS),
                 "LogicData.BlockSheet[0].Block", "unknown block 'rde'"},
        BadInput{"OverBlockInSheet", Level(R"("BlockSheet": [{"Block": "bubble"}], )" + GOALS),
                 "LogicData.BlockSheet[0].Block", "Main-layer"},
        BadInput{"NoGoals", Level(SHEET + R"(, "VictoryConditions": [])"), "LogicData.VictoryConditions",
                 "never be won"},
        BadInput{"UnknownGoalType",
                 Level(SHEET + R"(, "VictoryConditions": [{"Type": "Collect", "Definitions": ["red"]}])"),
                 "LogicData.VictoryConditions[0].Type", "unknown condition Type 'Collect'"},
        BadInput{"UnknownGoalBlock",
                 Level(SHEET + R"(, "VictoryConditions": [{"Type": "Remove", "Definitions": ["red", "x"]}])"),
                 "LogicData.VictoryConditions[0].Definitions[1]", "unknown block 'x'"},
        BadInput{"GoalWithoutBlocks",
                 Level(SHEET + R"(, "VictoryConditions": [{"Type": "Remove", "Definitions": []}])"),
                 "LogicData.VictoryConditions[0].Definitions", "at least one"},
        BadInput{
            "AllGoalMetAtOnce",
            Level(SHEET +
                  R"(, "VictoryConditions": [{"Type": "Remove", "All": true, "Definitions": ["bubble"]}])"),
            "LogicData.VictoryConditions[0]", "met before the first move"},
        BadInput{"CountGoalNeverReachable",
                 Level(SHEET + R"(, "VictoryConditions": [{"Type": "Remove", "Definitions": ["acorn"]}])"),
                 "LogicData.VictoryConditions[0]", "can never be met"},
        BadInput{"FillGoalMissesASpecial",
                 Level(SHEET +
                       R"(, "VictoryConditions": [{"Type": "FillBoard", "Definitions": ["red", "blue"]}])"),
                 "LogicData.VictoryConditions[0].Definitions", "block 'red_hbomb' can fill a cell"},
        BadInput{
            "IconOutsideContent",
            Level(
                SHEET +
                R"(, "VictoryConditions": [{"Type": "Remove", "Definitions": ["red"], "Icon": "art/../../x.svg"}])"),
            "LogicData.VictoryConditions[0].Icon", "must be a path relative to the content folder"},
        BadInput{"NegativeMovesLeftBonus", Level(R"("MovesLeftBonus": -5, )" + SHEET + ", " + GOALS),
                 "LogicData.MovesLeftBonus", "must be 0 to 100000, not -5"},
        BadInput{"HugeMovesLeftBonus", Level(R"("MovesLeftBonus": 100001, )" + SHEET + ", " + GOALS),
                 "LogicData.MovesLeftBonus", "must be 0 to 100000"},
        BadInput{"StarsFalling",
                 Level(R"("StarsConditions": {"FirstStarScore": 300, "SecondStarScore": 200}, )" + SHEET +
                       ", " + GOALS),
                 "LogicData.StarsConditions.SecondStarScore", "must not be below"},
        BadInput{"MisspelledLogicField", Level(R"("Move": 20, )" + SHEET + ", " + GOALS), "LogicData.Move",
                 "unknown field"},
        BadInput{"TooFewRows", WithBoard(R"("Cells": )" + Rows("..........", 9)), "LogicData.Board.Cells",
                 "expected 10 rows, found 9"},
        BadInput{"ShortRow",
                 WithBoard(R"("Cells": [".........", "..........", "..........", "..........", "..........",
                                                    "..........", "..........", "..........", "..........", ".........."])"),
                 "LogicData.Board.Cells[0]", "expected 10 characters, found 9"},
        BadInput{"LongLayerRow", WithBoard(CELLS + R"(, "Main": )" + Rows("...........")),
                 "LogicData.Board.Main[0]", "expected 10 characters, found 11"},
        BadInput{"UnknownCellCharacter",
                 WithBoard(R"("Cells": ["..........", "..........", "...Q......", "..........", "..........",
                                                              "..........", "..........", "..........", "..........", ".........."])"),
                 "LogicData.Board.Cells[2]", "column 3: unknown cell character 'Q'"},
        BadInput{"CharacterNotInLegend",
                 WithBoard(CELLS + R"(, "Legend": {"a": "acorn"}, "Over": )" + Rows(".....z....")),
                 "LogicData.Board.Over[0]", "column 5: character 'z' is not in the Legend"},
        BadInput{"UnknownLegendBlock", WithBoard(CELLS + R"(, "Legend": {"a": "acron"})"),
                 "LogicData.Board.Legend.a", "unknown block 'acron'"},
        BadInput{"LongLegendKey", WithBoard(CELLS + R"(, "Legend": {"ab": "acorn"})"),
                 "LogicData.Board.Legend.ab", "one printable character"},
        BadInput{"BlockInWrongLayer",
                 WithBoard(CELLS + R"(, "Legend": {"b": "bubble"}, "Main": )" + Rows(".b........")),
                 "LogicData.Board.Main[0]", "column 1: block 'bubble' lives on the Over layer, not on Main"},
        BadInput{"PresetOnHole",
                 WithBoard(CELLS + R"(, "Legend": {"r": "red"}, "Main": )" + Rows("r.........")),
                 "LogicData.Board.Main[0]", "column 0: block 'red' stands on a Unused cell"},
        BadInput{"DroppableWithoutDropPoint",
                 WithBoard(CELLS + R"(, "Legend": {"a": "acorn"}, "Main": )" + Rows(".a........")),
                 "LogicData.Board.Cells", "no DropPoint"},
        BadInput{
            "DroppableCutOffFromTheDropPoint",
            WithBoard(CORNER_DROP_POINT + R"(, "Legend": {"a": "acorn"}, "Main": )" + TopRow("...a......")),
            "LogicData.Board.Main[0]", "column 3: droppable 'acorn' can never fall onto a DropPoint cell"},
        BadInput{"DroppableAboveAHole",
                 WithBoard(R"("Cells": ["SSSSSSSSSS", "..........", "..........", "..........", "..........",
                    "..........", "..........", "..........", "....X.....", "DDDDDDDDDD"],
                    "Legend": {"a": "acorn"}, "Main": )" +
                           TopRow("....a.....")),
                 "LogicData.Board.Main[0]",
                 "column 4: droppable 'acorn' can never fall onto a DropPoint cell"},
        BadInput{"SpawnedDroppableCutOffFromTheDropPoint",
                 Level(R"("BlockSheet": [{"Block": "red"}, {"Block": "blue"}, {"Block": "green"},
                    {"Block": "acorn"}], )" +
                       GOALS + R"(, "Board": {)" + CORNER_DROP_POINT + "}"),
                 "LogicData.BlockSheet",
                 "droppable 'acorn' is spawned, but no spawner leads down to a DropPoint"},
        BadInput{"EmptyCellBelowAWideHoleToFill",
                 Level(SHEET + ", " + FILL_GOAL + R"(, "Board": {"Cells": ["SSSSSSSSSS", "...XXX....",
                    "....E.....", "..........", "..........", "..........", "..........", "..........",
                    "..........", "XXXXXXXXXX"]})"),
                 "LogicData.Board.Cells[2]", "column 4: no block can ever fall into this Empty cell"},
        BadInput{"DescriptionKeyNotAKey",
                 Level(SHEET + ", " + GOALS).insert(1, R"("DescriptionLocKey": "Level 1", )"),
                 "DescriptionLocKey", "is no localization key"},
        BadInput{"NoPlayableCell", WithBoard(R"("Cells": )" + Rows("XXXXXXXXXX")), "LogicData.Board.Cells",
                 "no playable cell"},
        BadInput{"NoSpawner", WithBoard(CELLS), "LogicData.Board.Cells", "no new block can ever arrive"},
        BadInput{"AllEmpty", WithBoard(R"("Cells": )" + Rows("EEEEEEEEEE")), "LogicData.Board.Cells",
                 "no spawner (S) stands above a playable cell"},
        BadInput{"SpawnersAboveHolesOnly",
                 WithBoard(R"("Cells": ["SSSSSSSSSS", "XXXXXXXXXX", "..........", "..........", "..........",
                                        "..........", "..........", "..........", "..........", ".........."])"),
                 "LogicData.Board.Cells", "no new block can ever arrive"},
        BadInput{"CheckerboardOfIsolatedCells",
                 WithBoard(R"("Cells": ["SXSXSXSXSX", ".X.X.X.X.X", "X.X.X.X.X.", ".X.X.X.X.X", "X.X.X.X.X.",
                                        ".X.X.X.X.X", "X.X.X.X.X.", ".X.X.X.X.X", "X.X.X.X.X.", ".X.X.X.X.X"])"),
                 "LogicData.Board.Cells", "no chain can ever form"},
        BadInput{"SinglePlayableCell",
                 WithBoard(R"("Cells": ["XXXXSXXXXX", "XXXX.XXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX",
                                        "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX"])"),
                 "LogicData.Board.Cells", "no 3 playable cells (. or E) stand next to each other"}),
    [](const testing::TestParamInfo<BadInput>& test) { return std::string(test.param.Name); });

// A droppable beside a hole slides under its edge, onto the only drop point there.
TEST(LevelFileTest, DroppableThatSlidesUnderAHoleIsAccepted)
{
    const auto library = Library();
    // The acorn starts at column 5 of row 1 and the one drop point is at column 4 of row 9, with
    // holes on both sides of it. The hole at column 4 of row 7 keeps blocks from falling straight
    // into the cell below it, so that cell is filled from the side, and the drop point lies
    // directly under it. DroppableAboveAHole is the opposite: there the acorn stands in the column
    // of the hole itself and is refused.
    const LevelFile level = LevelFile::Parse(Level(SHEET + ", " + GOALS + R"(, "Board": {
        "Cells": ["SSSSSSSSSS", "..........", "..........", "..........", "..........",
                  "..........", "..........", "....X.....", "..........", "XXXXDXXXXX"],
        "Legend": {"a": "acorn"},
        "Main": ["..........", ".....a....", "..........", "..........", "..........",
                 "..........", "..........", "..........", "..........", ".........."]})"),
                                             "l.json", *library);
    // Getting this far is the main check, since a refused level throws out of Parse and fails the
    // test. The count shows that the preset was kept.
    EXPECT_EQ(level.LogicData.Board.CountDefinition(library->Find("acorn")), 1);
}

TEST(LevelFileTest, MissingFileIsNamed)
{
    const auto library = Library();
    // The library loads before ErrorOf runs, so the error can only be about the level path. Its
    // wording is the same as for a missing block file.
    const ContentError error = ErrorOf([&] { LevelFile::LoadFile("levels/none.json", *library); });
    EXPECT_EQ(error.ToString(), "levels/none.json: file not found");
}

} // namespace
