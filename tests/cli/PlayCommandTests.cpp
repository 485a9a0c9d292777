#include "CliFixture.h"
#include "cli/ABot.h"
#include "economy/DataManager.h"
#include "economy/GameProgressData.h"
#include "economy/InventoryManager.h"
#include "economy/RecordJson.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"
#include "logic/Board.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/content/ContentSet.h"
#include "logic/inputs/Player.h"

#include <functional>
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

    // A player store of its own for the play-tests (never the player's own).
    std::string PlayerData(const std::string& name) const { return (_scratch / name).string(); }

    // A store in which the player holds boosters of a kind.
    std::string PlayerDataWith(const std::string& name, EBoosterType booster, int amount) const
    {
        const std::string folder = PlayerData(name);
        auto store =
            Engine::PreferenceStore::Open(std::filesystem::path(folder) / Engine::PreferenceStore::FILE_NAME);
        Vantrel::DataManager data(*store);
        Vantrel::InventoryManager inventory;
        inventory.Initialize(data);
        inventory.LoadData();
        for (int i = 0; i < amount; ++i)
        {
            inventory.AddItem(booster);
        }
        inventory.OnDestroy();
        return folder;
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

// A level played through the gameplay screen (pointer drags and taps, animations, pauses, a booster
// armed with its button) ends exactly as replay of the same gestures and seed: neither the view nor
// the screen changes the outcome.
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
        const std::string store = PlayerDataWith(std::string("store_") + c.Level, EBoosterType::Hammer, 1);
        const Result play = Run({"play", c.Level, "--content", Content(), "--seed", seed, "--player-data",
                                 store, "--headless", "--frames", "20000", "--script", script});
        ASSERT_EQ(play.Code, 0) << play.Err;
        const nlohmann::json viewed = FinalLine(play.Out);
        EXPECT_EQ(viewed, FinalLine(replay.Out)) << c.Level;
        EXPECT_LT(viewed["moves"].get<int>(), Moves(c.Level)) << c.Level << " was played";
        EXPECT_EQ(Lines(play.Out).size(), 1u) << "only the final line";
    }
}

// A booster of which none is held opens the booster shop, which the run closes as a player would;
// play then goes on with the gestures after it, as if the booster had not been asked for.
TEST_F(PlayCommandTest, ABoosterNoneOfWhichIsHeldOpensTheShopAndPlayGoesOnWhenItCloses)
{
    const std::string moves = BotScript("level_01", 4, 4);
    const std::size_t firstLine = moves.find('\n') + 1;
    const std::string withBooster =
        moves.substr(0, firstLine) + "booster spikebomb\n" + moves.substr(firstLine);
    const Result replay = Run(
        {"replay", "--content", Content(), "level_01", "--seed", "4", "--script", Write("moves.txt", moves)});
    ASSERT_EQ(replay.Code, 0) << replay.Err;
    const Result play = Run({"play", "level_01", "--content", Content(), "--seed", "4", "--player-data",
                             PlayerData("store_none"), "--headless", "--frames", "20000", "--script",
                             Write("booster.txt", withBooster)});
    ASSERT_EQ(play.Code, 0) << play.Err;
    EXPECT_EQ(FinalLine(play.Out), FinalLine(replay.Out));
    EXPECT_EQ(FinalLine(play.Out)["moves"].get<int>(), Moves("level_01") - 4);
}
} // namespace

namespace
{
// A level whose pictures are all missing still plays: each picture is drawn as a placeholder and
// named once in the log.
TEST_F(PlayCommandTest, MissingPicturesArePlaceholdersLoggedOnce)
{
    const std::filesystem::path content = _scratch / "content";
    std::filesystem::create_directories(content);
    for (const auto& entry : std::filesystem::directory_iterator(Content()))
    {
        if (entry.path().filename() != "art")
        {
            std::filesystem::copy(entry.path(), content / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        }
    }
    const std::string script = Write("script.txt", BotScript("level_15", 2, 2));
    const std::string screenshot = (_scratch / "frame.png").string();
    Engine::ScopedLogCapture log;
    const Result play = Run({"play", "level_15", "--content", content.string(), "--seed", "2",
                             "--player-data", PlayerData("store"), "--headless", "--frames", "3000",
                             "--script", script, "--screenshot", screenshot});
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
    EXPECT_GT(missing.size(), 20u); // blocks, board, effects, the display and its panels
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
        full.insert(full.begin() + 1, {"--content", Content(), "--player-data", PlayerData("store")});
        EXPECT_EQ(Run(full).Code, 2) << args.size();
    }
    const Result unknown = Run({"play", "level_99", "--content", Content(), "--player-data",
                                PlayerData("store"), "--headless", "--frames", "5"});
    EXPECT_EQ(unknown.Code, 1);
    EXPECT_FALSE(unknown.Err.empty());
}

// Without a script the given frames are played, and the frame saved is the level under its goal
// panel.
TEST_F(PlayCommandTest, HeadlessWithoutAScriptSavesTheFrame)
{
    const std::string screenshot = (_scratch / "board.png").string();
    const Result play = Run({"play", "level_01", "--content", Content(), "--player-data", PlayerData("store"),
                             "--headless", "--frames", "90", "--screenshot", screenshot});
    ASSERT_EQ(play.Code, 0) << play.Err;
    EXPECT_GT(std::filesystem::file_size(screenshot), 10000u);
    const nlohmann::json final = FinalLine(play.Out);
    EXPECT_EQ(final["e"], "final");
    EXPECT_EQ(final["moves"].get<int>(), Moves("level_01"));
    EXPECT_EQ(final["status"], "InProgress");
}
} // namespace

namespace
{
// A content folder of its own whose first level is changed by `change`.
std::filesystem::path ContentWithFirstLevel(const std::filesystem::path& scratch,
                                            const std::function<void(nlohmann::json&)>& change)
{
    const std::filesystem::path content = scratch / "content";
    std::filesystem::create_directories(scratch);
    std::filesystem::copy(std::string(BB_SOURCE_DIR) + "/content", content,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path file = content / "levels" / "level_01.json";
    nlohmann::json level = nlohmann::json::parse(std::ifstream(file));
    change(level["LogicData"]);
    std::ofstream(file) << level.dump(2);
    return content;
}

// A headless run plays through the gameplay screen: its end is stored, paid and charged as in
// the game (a win pays coins by stars and unlocks the next level, a defeat takes a heart), and the
// run stops with the end panel up.
TEST_F(PlayCommandTest, AHeadlessRunEndsTheLevelAsTheGameDoes)
{
    struct Case
    {
        const char* Name;
        std::function<void(nlohmann::json&)> Change;
        const char* Status;
    } cases[] = {
        {"win",
         [](nlohmann::json& logic)
         {
             // Any three in a row reach the goal; every star is reached.
             logic["VictoryConditions"][0]["Definitions"] = {"red", "blue", "green", "yellow"};
             logic["VictoryConditions"][0]["Value"] = 3;
             logic["StarsConditions"] = {
                 {"FirstStarScore", 1}, {"SecondStarScore", 2}, {"ThirdStarScore", 3}};
         },
         "Victory"},
        {"defeat", [](nlohmann::json& logic) { logic["Moves"] = 1; }, "Defeat"},
    };
    for (const Case& c : cases)
    {
        const std::filesystem::path scratch = _scratch / c.Name;
        const std::filesystem::path content = ContentWithFirstLevel(scratch, c.Change);
        const std::string script = Write(std::string(c.Name) + ".txt", BotScript("level_01", 4, 1));
        const std::string store = (scratch / "store").string();
        const Result play = Run({"play", "level_01", "--content", content.string(), "--seed", "4",
                                 "--player-data", store, "--headless", "--frames", "5000", "--script", script,
                                 "--screenshot", (scratch / "end.png").string()});
        ASSERT_EQ(play.Code, 0) << play.Err;
        EXPECT_EQ(FinalLine(play.Out)["status"], c.Status) << c.Name;

        auto kept =
            Engine::PreferenceStore::Open(std::filesystem::path(store) / Engine::PreferenceStore::FILE_NAME);
        const auto progress =
            Vantrel::DecodeRecord<Vantrel::GameProgressData>(kept->GetString("game_progress_json"));
        const auto inventory = nlohmann::json::parse(kept->GetString("player_inventory_json"));
        std::map<std::string, int> scores;
        for (const auto& entry : progress.Data)
        {
            scores[entry.Id] = entry.Score;
        }
        if (std::string(c.Name) == "win")
        {
            EXPECT_GT(scores["level_01"], 0);
            EXPECT_EQ(scores.count("level_02"), 1u); // unlocked
            EXPECT_EQ(kept->GetInt("user_coins_amount"), 100000 + 30);
            EXPECT_EQ(inventory["Hearts"], 5);
        }
        else
        {
            EXPECT_EQ(scores["level_01"], -1);
            EXPECT_EQ(scores.count("level_02"), 0u);
            EXPECT_EQ(inventory["Hearts"], 4);
        }
    }
}
} // namespace
