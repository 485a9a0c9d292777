/*
 * Exercises ContentSet::Load, which returns a content set or null and collects the problems it
 * finds in the caller's error list. Two tests load the project's own content folder, one to prove
 * it has no errors and one to prove it is varied enough. The ScratchContent tests write their
 * files into a temporary folder first and then load it, since Load works on what is on disk.
 * Together they pin the split between a bad level, which costs only that level, and bad blocks or
 * a missing folder, which yield null.
 */
#include "logic/content/ContentSet.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

namespace
{
using namespace Vantrel::Gameplay::Logic;

const std::filesystem::path BUNDLED = std::filesystem::path(BB_SOURCE_DIR) / "content";

// A scratch content folder with the bundled blocks.json and the given level files.
class ScratchContent : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and test name keep test processes running at the same time out of each
        // other's folders.
        _folder = std::filesystem::temp_directory_path() /
                  ("bb_content_" + std::to_string(::getpid()) + "_" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown can leave files behind under a reused process id, and a
        // stray level there would change the error counts.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder / "levels");
        std::filesystem::copy_file(BUNDLED / "blocks.json", _folder / "blocks.json");
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    void Write(const std::string& relative, const std::string& text) const
    {
        // The temporary stream is destroyed at the end of the statement, so the text is on disk
        // before a later Load. Opening truncates, which lets a test replace the copied
        // blocks.json.
        std::ofstream(_folder / relative) << text;
    }

    static std::string Level(const std::string& id)
    {
        // The id is pasted in raw, so it must not hold quotes or backslashes. The blocks named
        // here have to exist in the bundled blocks.json.
        return R"({"LevelId": ")" + id +
               R"(", "LogicData": {"BlockSheet": [{"Block": "red"}, {"Block": "blue"}, {"Block": "green"}],
                  "VictoryConditions": [{"Type": "Remove", "Value": 5, "Definitions": ["red"]}]}})";
    }

    std::filesystem::path _folder;
};

TEST(ContentSetTest, BundledContentLoadsWithoutProblems)
{
    std::vector<ContentError> errors;
    const auto content = ContentSet::Load(BUNDLED, errors);
    // Each problem becomes its own failure with its text, reported before the assertion below can
    // end the test.
    for (const auto& error : errors)
    {
        ADD_FAILURE() << error.ToString();
    }
    ASSERT_NE(content, nullptr);
    ASSERT_GE(content->Levels().size(), 6u);
    EXPECT_EQ(content->Levels().front().Level.LevelId, "level_01");
    EXPECT_TRUE(content->Levels().front().Level.IsUnlockedByDefault);
}

// The first content set is meant to show every kind of goal and board feature.
TEST(ContentSetTest, BundledContentUsesEveryGoalAndCellKind)
{
    std::vector<ContentError> errors;
    const auto content = ContentSet::Load(BUNDLED, errors);
    ASSERT_NE(content, nullptr);
    std::set<std::string> features;
    std::set<EBlockGroup> colours;
    for (const auto& definition : content->Blocks().Definitions())
    {
        if (EBlockGroupExt::IsColor(definition->BlockGroup))
        {
            colours.insert(definition->BlockGroup);
        }
    }
    for (const auto& entry : content->Levels())
    {
        const GameLevelLogicDefinition& level = entry.Level.LogicData;
        for (const Condition& condition : level.VictoryConditions.Conditions)
        {
            // FillBoard is tested first, so the All flag only sorts the other goals into "remove
            // all" and "remove count".
            features.insert(condition.Type == EConditionType::FillBoard ? "fill"
                            : condition.All                             ? "remove all"
                                                                        : "remove count");
            for (const BlockDefinition* definition : condition.Definitions)
            {
                if (EBlockTypeExt::IsDroppable(definition->BlockType))
                {
                    features.insert("droppable goal");
                }
            }
        }
        for (const ECellType type :
             {ECellType::Unused, ECellType::Spawner, ECellType::DropPoint, ECellType::Empty})
        {
            // Holes inside the playing field, not just the default frame.
            if (level.Board.CountCell(type) > (type == ECellType::Unused ? 28 : 0))
            {
                features.insert(std::string(ToString(type)));
            }
        }
        for (const auto& definition : content->Blocks().Definitions())
        {
            // Counting goes by definition pointer, so the levels must refer to the same definition
            // objects that this content set's Blocks() holds.
            if (level.Board.CountDefinition(definition.get()) > 0)
            {
                features.insert(std::string(ToString(definition->BlockType)));
            }
        }
    }
    // The capitalised names must match what ToString returns for the cell and block types, while
    // the lower-case ones are the labels inserted above. The streamed name tells which feature no
    // level has.
    for (const char* feature : {"fill", "remove all", "remove count", "droppable goal", "Unused", "Spawner",
                                "DropPoint", "Empty", "Bubble", "Chocolate", "StaticBlocker", "Droppable"})
    {
        EXPECT_TRUE(features.count(feature)) << feature;
    }
    EXPECT_GE(colours.size(), 6u);
}

TEST_F(ScratchContent, DuplicateLevelIdNamesBothFiles)
{
    Write("levels/a.json", Level("same"));
    Write("levels/b.json", Level("same"));
    Write("levels/c.json", Level("other"));
    std::vector<ContentError> errors;
    const auto content = ContentSet::Load(_folder, errors);
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(errors.size(), 1u);
    // The later file, b.json, carries the error and a.json keeps the id, so two of the three
    // levels remain. This relies on the files being taken in name order.
    EXPECT_EQ(errors[0].File, (_folder / "levels/b.json").string());
    EXPECT_EQ(errors[0].Where, "LevelId");
    EXPECT_NE(errors[0].Message.find("already used by " + (_folder / "levels/a.json").string()),
              std::string::npos);
    ASSERT_EQ(content->Levels().size(), 2u);
    EXPECT_NE(content->FindLevel("other"), nullptr);
}

TEST_F(ScratchContent, BrokenLevelIsReportedAndLeftOut)
{
    Write("levels/a.json", Level("good"));
    Write("levels/b.json", "{ broken");
    Write("levels/notes.txt", "designer notes");
    std::vector<ContentError> errors;
    const auto content = ContentSet::Load(_folder, errors);
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(errors.size(), 2u);
    // The stray text file is reported ahead of the broken level although its name sorts after
    // b.json, so the order of errors is not plain name order.
    EXPECT_EQ(errors[0].File, (_folder / "levels/notes.txt").string());
    EXPECT_EQ(errors[1].File, (_folder / "levels/b.json").string());
    EXPECT_EQ(errors[1].Line, 1);
    ASSERT_EQ(content->Levels().size(), 1u);
    // The broken file gave no id, and its file name does not stand in for one.
    EXPECT_EQ(content->FindLevel("b"), nullptr);
}

TEST_F(ScratchContent, BrokenBlocksStopsTheLoad)
{
    Write("blocks.json", R"({"Blocks": [{"Name": "x", "BlockGroup": "Teal"}]})");
    Write("levels/a.json", Level("a"));
    std::vector<ContentError> errors;
    EXPECT_EQ(ContentSet::Load(_folder, errors), nullptr);
    // The level is well formed but uses "red", which the replaced blocks.json does not define. A
    // single error shows that no follow-up errors are raised for levels once the blocks fail.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Where, "Blocks[0].BlockGroup");
}

TEST(ContentSetTest, MissingFolderIsReported)
{
    std::vector<ContentError> errors;
    EXPECT_EQ(ContentSet::Load("no/such/folder", errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "no/such/folder: content folder not found");
}

} // namespace
