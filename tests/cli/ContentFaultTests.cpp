// Level files that parse but must be refused, each with its place: the field path, and the line
// and column that an editor jumps to.
#include "logic/content/BlockLibrary.h"
#include "logic/content/ContentError.h"
#include "logic/content/LevelFile.h"

#include <gtest/gtest.h>

namespace
{
using namespace Vantrel::Gameplay::Logic;

// Reads the block definitions from the source tree through an absolute prefix, so the tests do not
// depend on the folder they are started in.
std::unique_ptr<BlockLibrary> Blocks()
{
    return BlockLibrary::LoadFile(std::string(BB_SOURCE_DIR) + "/content/blocks.json");
}

std::string Rows(const std::string& first, const std::string& rest)
{
    std::string rows = "[\"" + first + "\"";
    for (int i = 1; i < 10; ++i)
    {
        rows += ",\n      \"" + rest + "\"";
    }
    return rows + "]";
}

// A level laid out one field a line, as designers write them; `board` goes inside "Board".
std::string Level(const std::string& board, const std::string& id = "level_x", const std::string& icon = "")
{
    return "{\n  \"LevelId\": \"" + id +
           "\",\n"
           "  \"LogicData\": {\n"
           "    \"BlockSheet\": [{\"Block\": \"red\"}, {\"Block\": \"blue\"}, {\"Block\": \"green\"}],\n"
           "    \"VictoryConditions\": [{\"Type\": \"Remove\", \"Value\": 5, \"Definitions\": [\"red\"]" +
           (icon.empty() ? "" : ", \"Icon\": \"" + icon + "\"") +
           "}],\n"
           "    \"Board\": {\n"
           "      \"Cells\": " +
           Rows("SSSSSSSSSS", "..........") + (board.empty() ? "" : ",\n      " + board) +
           "\n    }\n  }\n}\n";
}

struct Fault
{
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits or underscores.
    const char* Name;
    std::string Text;
    std::string Where;
    // Line and column count from 1 and point at the first character of the refused value, quote or
    // bracket included. A repeated key is placed at its second appearance, and a bad cell at the
    // cell itself: quote at column 5, first cell at 6, so the cell with index 4 is at column 10.
    int Line;
    int Column;
    // A fragment that the message must contain, not the whole of it.
    std::string Message;
};

class ContentFaultTest : public testing::TestWithParam<Fault>
{
};

TEST_P(ContentFaultTest, IsRefusedAtItsPlace)
{
    const Fault& fault = GetParam();
    const auto blocks = Blocks();
    try
    {
        // The path is only a label for the error, as the text comes from memory. Reaching the next
        // line means that nothing was thrown, which fails the test; an exception of another type
        // is not caught here and fails it too.
        LevelFile::Parse(fault.Text, "levels/level_x.json", *blocks);
        ADD_FAILURE() << "accepted";
    }
    catch (const ContentException& e)
    {
        EXPECT_EQ(e.Error.Where, fault.Where) << e.Error.ToString();
        EXPECT_EQ(e.Error.Line, fault.Line) << e.Error.ToString();
        EXPECT_EQ(e.Error.Column, fault.Column) << e.Error.ToString();
        EXPECT_NE(e.Error.Message.find(fault.Message), std::string::npos) << e.Error.ToString();
        // The printed form must begin with file, line and column, for example
        // "levels/level_x.json:18:15: ". Searching backwards from position 0 can match only at the
        // very start.
        const std::string prefix =
            "levels/level_x.json:" + std::to_string(fault.Line) + ":" + std::to_string(fault.Column) + ": ";
        EXPECT_EQ(e.Error.ToString().rfind(prefix, 0), 0u) << e.Error.ToString();
    }
}

// Most cases put one fault into the text from Level(). Those whose fault lies where Level() takes
// no argument, a repeated key or a bad row in "Cells", spell out the whole text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentFaultTest,
    testing::Values(
        // Every cell a stone: nothing ever moves, every run would be stuck.
        Fault{"EveryCellAStone",
              Level("\"Legend\": {\"o\": \"stone\"},\n      \"Main\": " + Rows("..........", "oooooooooo")),
              "LogicData.Board.Main", 18, 15,
              "has a block that never moves (a stone): no chain can ever form"},
        // Every cell covered: no block can be swapped.
        Fault{"EveryCellCovered",
              Level("\"Legend\": {\"b\": \"bubble\"},\n      \"Over\": " + Rows("..........", "bbbbbbbbbb")),
              "LogicData.Board", 6, 14, "no two neighbouring cells hold blocks that can be swapped"},
        // Stones on every third diagonal leave no three movable cells in a row or a column.
        Fault{"StonesCutEveryLine",
              Level("\"Legend\": {\"o\": \"stone\"},\n      \"Main\": [\"..........\", \"..o..o..o.\", "
                    "\".o..o..o..\", \"o..o..o..o\", \"..o..o..o.\", \".o..o..o..\", \"o..o..o..o\", "
                    "\"..o..o..o.\", \".o..o..o..\", \"o..o..o..o\"]"),
              "LogicData.Board.Main", 18, 15, "no chain can ever form"},
        Fault{"DuplicateKey", "{\n  \"LevelId\": \"a\",\n  \"LogicData\": {\"Moves\": 5, \"Moves\": 50}\n}\n",
              "LogicData.Moves", 3, 29, "the key \"Moves\" is given twice"},
        Fault{"ControlCharacterInAText", Level("", "level_x", "art/blocks/red\\u0007.svg"),
              "LogicData.VictoryConditions[0].Icon", 5, 90, "control character U+0007 in a text"},
        Fault{"C1ControlCharacterInAText", Level("", "level_x", "art/blocks/red\xc2\x85.svg"),
              "LogicData.VictoryConditions[0].Icon", 5, 90, "control character U+0085 in a text"},
        Fault{"OverlongLevelId", Level("", std::string(1'000'000, 'a')), "LevelId", 2, 14,
              "is 1000000 characters long; a level id has at most 64"},
        // A cell of a board row: the row's line, the cell's column.
        Fault{"UnknownCellCharacter",
              "{\"LevelId\": \"a\", \"LogicData\": {\n"
              "  \"BlockSheet\": [{\"Block\": \"red\"}, {\"Block\": \"blue\"}, {\"Block\": \"green\"}],\n"
              "  \"VictoryConditions\": [{\"Type\": \"Remove\", \"Definitions\": [\"red\"]}],\n"
              "  \"Board\": {\"Cells\": [\n"
              "    \"SSSSSSSSSS\",\n"
              "    \"..........\",\n"
              "    \"....?.....\",\n"
              "    \"..........\", \"..........\", \"..........\", \"..........\",\n"
              "    \"..........\", \"..........\", \"..........\"]}}}\n",
              "LogicData.Board.Cells[2]", 7, 10, "column 4: unknown cell character '?'"}),
    [](const testing::TestParamInfo<Fault>& test) { return std::string(test.param.Name); });

} // namespace
