#include "cli/Simulator.h"
#include "logic/content/ContentSet.h"

#include <gtest/gtest.h>

namespace
{
using namespace Vantrel::Gameplay::Logic;
using Vantrel::Cli::EBotKind;
using Vantrel::Cli::Simulator;

// Every bundled level can be won by a simple player, and a win always earns a star (the
// first star is what unlocks the next level). A failure here means the level needs retuning.
TEST(ContentPlayabilityTest, EveryLevelIsWinnableAndAWinEarnsAStar)
{
    std::vector<ContentError> errors;
    const auto content = ContentSet::Load(std::string(BB_SOURCE_DIR) + "/content", errors);
    ASSERT_NE(content, nullptr);
    for (const LevelEntry& entry : content->Levels())
    {
        const Simulator simulator(entry.Level.LogicData, content->Blocks().Registry(), EBotKind::Greedy);
        const auto result = simulator.Run(16, 2024, 4);
        EXPECT_GT(result.Wins, 0) << entry.Level.LevelId;
        EXPECT_EQ(result.Stuck, 0) << entry.Level.LevelId;
        EXPECT_EQ(result.Stars[1] + result.Stars[2] + result.Stars[3], result.Wins) << entry.Level.LevelId;
    }
}

} // namespace
