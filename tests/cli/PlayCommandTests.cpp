#include "CliFixture.h"
#include "cli/ABot.h"
#include "engine/services/Log.h"
#include "logic/Board.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/content/ContentSet.h"
#include "logic/inputs/Player.h"

#include <map>
#include <nlohmann/json.hpp>

namespace
{
using namespace Vantrel::Gameplay::Logic;

class PlayCommandTest : public CliFixture
{
protected:
    // The gestures a greedy bot makes in `turns` turns of the level with this seed, as a script.
    static std::string BotScript(const std::string& levelId, std::uint64_t seed, int turns)
    {
        std::vector<ContentError> errors;
        const auto content = ContentSet::Load(Content(), errors);
        const LevelEntry* entry = content->FindLevel(levelId);
        GameInstance game(entry->Level.LogicData, content->Blocks().Registry(), seed);
        const auto bot = Vantrel::Cli::ABot::Create(Vantrel::Cli::EBotKind::Greedy, seed);
        game.Start();
        std::string script;
        for (int turn = 0; turn < turns && game.Status->CurrentStatus() == EGameStatus::InProgress &&
                           game.Player->HasInput() && !game.Board->PossibleInteractions.empty();
             ++turn)
        {
            const AnyInteraction interaction = game.Board->PossibleInteractions[bot->Choose(game, 0)];
            if (const auto* swap = std::get_if<SwapInteraction>(&interaction))
            {
                const Position a = swap->Source->Position();
                const Position b = swap->Target->Position();
                const EDirection direction = b.X > a.X   ? EDirection::Right
                                             : b.X < a.X ? EDirection::Left
                                             : b.Y > a.Y ? EDirection::Down
                                                         : EDirection::Up;
                const char* name = direction == EDirection::Right  ? "right"
                                   : direction == EDirection::Left ? "left"
                                   : direction == EDirection::Down ? "down"
                                                                   : "up";
                script += "swap " + std::to_string(a.X) + " " + std::to_string(a.Y) + " " + name + "\n";
                game.Player->Input->Match(a, direction);
            }
            else
            {
                const Position target = std::get<TapInteraction>(interaction).Target->Position();
                script += "doubletap " + std::to_string(target.X) + " " + std::to_string(target.Y) + "\n";
                game.Player->Input->DoubleTap(target);
            }
            game.Update();
        }
        return script;
    }

    static int Moves(const std::string& levelId)
    {
        std::vector<ContentError> errors;
        return ContentSet::Load(Content(), errors)->FindLevel(levelId)->Level.LogicData.Moves;
    }

    static nlohmann::json FinalLine(const std::string& out)
    {
        const std::vector<std::string> lines = Lines(out);
        if (lines.empty())
        {
            ADD_FAILURE() << "no output";
            return {};
        }
        return nlohmann::json::parse(lines.back());
    }
};

// A level played through the view (pointer drags and taps, animations, pauses) ends exactly as
// replay of the same gestures and seed: the view never changes the outcome.
TEST_F(PlayCommandTest, PlayingThroughTheViewEndsAsTheReplayDoes)
{
    struct Case
    {
        const char* Level;
        std::uint64_t Seed;
        int Turns;
        const char* Extra; // gestures after the bot's
    } cases[] = {
        {"level_01", 3, 3, "booster hammer\ntap 4 5\n"}, // a booster armed, then its tap
        {"level_15", 11, 6, ""},                         // acorns and drop points
        {"level_24", 5, 5, ""},                          // empty cells and blockers
        {"level_08", 2, 5, "swap 0 0 down\ntap 3 3\n"},  // a gesture off the board, a plain tap
    };
    for (const Case& c : cases)
    {
        const std::string script =
            Write(std::string(c.Level) + ".txt", BotScript(c.Level, c.Seed, c.Turns) + c.Extra);
        const std::string seed = std::to_string(c.Seed);
        const Result replay =
            Run({"replay", "--content", Content(), c.Level, "--seed", seed, "--script", script});
        ASSERT_EQ(replay.Code, 0) << replay.Err;
        const Result play = Run({"play", c.Level, "--content", Content(), "--seed", seed, "--headless",
                                 "--frames", "20000", "--script", script});
        ASSERT_EQ(play.Code, 0) << play.Err;
        const nlohmann::json viewed = FinalLine(play.Out);
        EXPECT_EQ(viewed, FinalLine(replay.Out)) << c.Level;
        EXPECT_LT(viewed["moves"].get<int>(), Moves(c.Level)) << c.Level << " was played";
        EXPECT_EQ(Lines(play.Out).size(), 1u) << "only the final line";
    }
}
} // namespace

namespace
{
// A level whose pictures are all missing still plays: each picture is drawn as a placeholder and
// named once in the log.
TEST_F(PlayCommandTest, MissingPicturesArePlaceholdersLoggedOnce)
{
    std::filesystem::copy_file(Content() + "/blocks.json", _scratch / "blocks.json");
    std::filesystem::create_directories(_scratch / "levels");
    std::filesystem::copy_file(Content() + "/levels/level_15.json", _scratch / "levels/level_15.json");
    const std::string script = Write("script.txt", BotScript("level_15", 2, 2));
    const std::string screenshot = (_scratch / "frame.png").string();
    Engine::ScopedLogCapture log;
    const Result play = Run({"play", "level_15", "--content", _scratch.string(), "--seed", "2", "--headless",
                             "--frames", "3000", "--script", script, "--screenshot", screenshot});
    ASSERT_EQ(play.Code, 0) << play.Err;
    EXPECT_TRUE(std::filesystem::exists(screenshot));
    EXPECT_EQ(FinalLine(play.Out)["moves"].get<int>(), Moves("level_15") - 2);
    std::map<std::string, int> missing;
    for (const auto& line : log.Lines())
    {
        const std::size_t at = line.Text.find("Image ");
        const std::size_t end = line.Text.find(" is missing");
        if (at != std::string::npos && end != std::string::npos)
        {
            ++missing[line.Text.substr(at + 6, end - at - 6)];
        }
    }
    EXPECT_GT(missing.size(), 10u); // blocks, board, effects
    for (const auto& [picture, count] : missing)
    {
        EXPECT_EQ(count, 1) << picture;
    }
    EXPECT_EQ(missing.count("art/board/frame.svg"), 1u);
    EXPECT_EQ(missing.count("art/blocks/acorn.svg"), 1u);
}

// The command line: headless options need --headless, and --headless needs --frames.
TEST_F(PlayCommandTest, ImpossibleCommandLinesAreRefused)
{
    const std::vector<std::vector<std::string>> cases = {
        {"play"},
        {"play", "level_01", "--frames", "10"},
        {"play", "level_01", "--screenshot", "x.png"},
        {"play", "level_01", "--headless"},
        {"play", "level_01", "--headless", "--frames", "0"},
        {"play", "level_01", "--headless", "--frames", "ten"},
        {"play", "level_01", "--headless", "--frames", "5", "--seed", "-1"},
    };
    for (const auto& args : cases)
    {
        std::vector<std::string> full = args;
        full.insert(full.begin() + 1, {"--content", Content()});
        EXPECT_EQ(Run(full).Code, 2) << args.size();
    }
    const Result unknown = Run({"play", "level_99", "--content", Content(), "--headless", "--frames", "5"});
    EXPECT_EQ(unknown.Code, 1);
    EXPECT_FALSE(unknown.Err.empty());
}

// Without a script the given frames are played, and the frame saved is the board at rest.
TEST_F(PlayCommandTest, HeadlessWithoutAScriptSavesTheFrame)
{
    const std::string screenshot = (_scratch / "board.png").string();
    const Result play = Run({"play", "level_01", "--content", Content(), "--headless", "--frames", "90",
                             "--screenshot", screenshot});
    ASSERT_EQ(play.Code, 0) << play.Err;
    EXPECT_GT(std::filesystem::file_size(screenshot), 10000u);
    const nlohmann::json final = FinalLine(play.Out);
    EXPECT_EQ(final["e"], "final");
    EXPECT_EQ(final["moves"].get<int>(), Moves("level_01"));
    EXPECT_EQ(final["status"], "InProgress");
}
} // namespace
