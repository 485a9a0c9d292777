// The game killed at random moments (while it starts, on the map, in a level), and the game closed
// in the middle of a level: what the player's store holds afterwards is exactly a state the game
// flushed (the last one, or the one it was flushing when it died), never a mix of two, a
// half-written one or a reset one, and the game started again reads exactly that.
//
// A forked child goes through the title screen and the map and plays level after level with
// pointer clicks and drags: wins (coins, progress, the next level unlocked), defeats (a heart),
// boosters bought for coins, armed (paid) and used or given back when the level is quit, now and
// then back to the map. Before each flush it appends the whole content of the store to a log
// file, in one write. The parent kills it, reads the log and opens the store: the store must equal
// the last state logged, or the one before it. The next child notes what its game read at start.

#include "GameTestSupport.h"
#include "economy/GameProgressData.h"
#include "economy/InventoryData.h"
#include "economy/InventoryItem.h"
#include "economy/RecordJson.h"
#include "economy/WalletManager.h"
#include "engine/platform/SdlHost.h"
#include "engine/prefs/PreferenceStore.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UIGameplayHudPanel.h"
#include "gameplay/UILoosePanel.h"
#include "gameplay/UIWinPanel.h"
#include "shop/ShopManager.h"
#include "ui/UIGenericDecisionPopupPanel.h"

#include <SDL.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace GameTests;
using namespace Vantrel;
using Vantrel::Gameplay::Logic::EBoosterType;
namespace fs = std::filesystem;

namespace
{

using Values = std::map<std::string, Engine::PreferenceStore::Value>;

// A store's content as one record of the log: every key with its kind and value, then "end".
std::string Encode(const Values& values)
{
    std::string record = "state " + std::to_string(values.size()) + "\n";
    for (const auto& [key, value] : values)
    {
        record += key + "\n";
        if (const auto* number = std::get_if<std::int32_t>(&value))
        {
            record += "i " + std::to_string(*number) + "\n";
        }
        else
        {
            const std::string& text = std::get<std::string>(value);
            record += "s " + std::to_string(text.size()) + "\n" + text + "\n";
        }
    }
    return record + "end\n";
}

// The whole records of a log; a record cut short by the kill is left out.
std::vector<Values> DecodeLog(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<Values> states;
    std::string word;
    std::size_t count = 0;
    while (in >> word >> count && word == "state")
    {
        Values values;
        bool whole = in.get() == '\n';
        for (std::size_t i = 0; i < count && whole; ++i)
        {
            std::string key, kind;
            whole = static_cast<bool>(std::getline(in, key)) && static_cast<bool>(in >> kind);
            if (whole && kind == "i")
            {
                std::int32_t number = 0;
                whole = static_cast<bool>(in >> number) && in.get() == '\n';
                values[key] = number;
            }
            else if (whole && kind == "s")
            {
                std::size_t length = 0;
                whole = static_cast<bool>(in >> length) && in.get() == '\n';
                std::string text(length, '\0');
                whole = whole &&
                        static_cast<bool>(in.read(text.data(), static_cast<std::streamsize>(length))) &&
                        in.get() == '\n';
                values[key] = text;
            }
            else
            {
                whole = false;
            }
        }
        std::string end;
        if (!whole || !std::getline(in, end) || end != "end")
        {
            break;
        }
        states.push_back(std::move(values));
    }
    return states;
}

// Appends the store's content to the log before each of its flushes.
class FlushLog
{
public:
    explicit FlushLog(int fd) : _fd(fd) {}

    void Watch(Engine::PreferenceStore& store) { store.OnFlushing.AddListener(this, &FlushLog::OnFlushing); }

    void OnFlushing(const Engine::PreferenceStore& store)
    {
        const std::string record = Encode(store.Values());
        std::size_t written = 0;
        while (written < record.size())
        {
            const ssize_t n = ::write(_fd, record.data() + written, record.size() - written);
            if (n < 0 && errno == EINTR)
            {
                continue;
            }
            if (n <= 0)
            {
                ::_exit(4);
            }
            written += static_cast<std::size_t>(n);
        }
    }

private:
    int _fd;
};

// Every level set up to end with its first move: won (any match of three fulfils its goal) or
// lost (one move, a goal nothing fulfils). Set before the start it is meant for.
class LevelPlans
{
public:
    explicit LevelPlans(Scenes::GameContent& content) : _content(content)
    {
        for (auto& region : content.Catalogue->Regions)
        {
            for (GameLevelData& level : region.Levels)
            {
                const Gameplay::Logic::GameLevelLogicDefinition original = level.LogicData;
                WinWithFirstMatch(level, {1, 2, 3});
                _won.push_back(level.LogicData);
                level.LogicData = original;
                LoseAfterFirstMove(level);
                _lost.push_back(level.LogicData);
            }
        }
    }

    void Set(bool win)
    {
        std::size_t i = 0;
        for (auto& region : _content.Catalogue->Regions)
        {
            for (GameLevelData& level : region.Levels)
            {
                level.LogicData = win ? _won[i] : _lost[i];
                ++i;
            }
        }
    }

private:
    Scenes::GameContent& _content;
    std::vector<Gameplay::Logic::GameLevelLogicDefinition> _won;
    std::vector<Gameplay::Logic::GameLevelLogicDefinition> _lost;
};

// A press on a button of the screen; false when it is not there to press.
bool Press(GameRun& run, Engine::Button* button)
{
    return button != nullptr && button->GetGameObject()->ActiveInHierarchy() &&
           run.Host->Tap(*button->GetGameObject());
}

// The child's press: it gives up (exit code 5, the button named) when the button is not there.
void Click(GameRun& run, Engine::Button* button, const char* name)
{
    if (!Press(run, button))
    {
        std::fprintf(stderr, "the game's child found no %s button to press\n", name);
        ::_exit(5);
    }
}

// The goal panel closed with a tap (when it has not closed by itself).
void DismissGoals(GameRun& run)
{
    if (UIGameplayGoalInfoPanel* goals = Panel<UIGameplayGoalInfoPanel>();
        goals != nullptr && goals->IsVisible)
    {
        Click(run, goals->Refs().GlobalButton.Get(), "goal panel");
    }
    run.Host->StepSeconds(0.5f);
}

// Buys a hammer for coins, as the booster shop does.
void BuyHammer()
{
    for (const Shop::ShopProductDefinition& product : App().Services().Store->ProductsData().Products())
    {
        if (product.Id == "booster_hammer")
        {
            App().Services().Store->RequestProductPurchase(product, CurrencyType::Coins);
        }
    }
}

Engine::Button* HammerButton()
{
    UIGameplayHudPanel* hud = Panel<UIGameplayHudPanel>();
    return hud != nullptr ? hud->Refs().InventoryWidget->GetBoosterVisuals(EBoosterType::Hammer)->Button.Get()
                          : nullptr;
}

int Hammers()
{
    return App().Services().Records.Inventory->GetExistingInventoryBoosterItem(EBoosterType::Hammer)->Amount;
}

// Buys the hammer when none is left, and arms it with its button (paid, flushed).
void ArmHammer(GameRun& run)
{
    if (Hammers() <= 0)
    {
        BuyHammer();
    }
    Settle(run);
    Click(run, HammerButton(), "hammer");
}

// Plays moves until the level's end panel is up.
void PlayToTheEnd(GameRun& run)
{
    for (int moves = 0; moves < 50 && Manager().IsLevelRunning(); ++moves)
    {
        if (!MakeMove(run))
        {
            run.Host->Step();
        }
    }
    run.Host->Step(2);
}

// The window's close, asked for by the parent (SIGUSR1).
volatile std::sig_atomic_t g_closeRequested = 0;

extern "C" void RequestClose(int)
{
    g_closeRequested = 1;
}

// The kinds of start, in turn: two wins (the second with a booster used), a defeat, a quit.
bool PlannedWin(int kind)
{
    return kind != 2;
}

// Where the child is, shared with the parent (a page mapped in both).
struct ChildPlace
{
    enum Phase : int
    {
        Starting,
        Menu, // the title screen or the map
        Level,
    };
    std::atomic<int> Phase{Starting};
    std::atomic<int> MapVisits{0};
};

const std::string* Text(const Values& values, const std::string& key)
{
    const auto it = values.find(key);
    return it != values.end() ? std::get_if<std::string>(&it->second) : nullptr;
}

std::int32_t Number(const Values& values, const std::string& key)
{
    const auto it = values.find(key);
    const std::int32_t* number = it != values.end() ? std::get_if<std::int32_t>(&it->second) : nullptr;
    return number != nullptr ? *number : 0;
}

// What a started game holds of the player's things.
struct Reading
{
    int Coins = 0;
    int Hearts = 0;
    std::map<int, int> Boosters;                     // amount by booster type
    std::vector<std::pair<std::string, int>> Levels; // progress: level id and score
};

Reading ReadByTheGame()
{
    Reading read;
    read.Coins = App().Services().Records.Wallet->GetCoins();
    read.Hearts = App().Services().Records.Inventory->GetHearts();
    for (const InventoryItem& item : App().Services().Records.Inventory->GetInventoryData()->Items())
    {
        read.Boosters[static_cast<int>(item.BoosterType)] = item.Amount;
    }
    for (const ProgressData& level : App().Services().Records.Progress->GetProgressData().Data)
    {
        read.Levels.emplace_back(level.Id, level.Score);
    }
    return read;
}

// Written whole or not at all (a file renamed into place).
void WriteReading(const fs::path& file, const Reading& read)
{
    std::ostringstream text;
    text << "coins " << read.Coins << "\nhearts " << read.Hearts << "\n";
    for (const auto& [booster, amount] : read.Boosters)
    {
        text << "booster " << booster << " " << amount << "\n";
    }
    for (const auto& [id, score] : read.Levels)
    {
        text << "level " << id << " " << score << "\n";
    }
    text << "end\n";
    const fs::path part = file.string() + ".part";
    std::ofstream(part, std::ios::binary) << text.str();
    fs::rename(part, file);
}

std::optional<Reading> ReadReading(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    Reading read;
    std::string word;
    while (in >> word)
    {
        if (word == "end")
        {
            return read;
        }
        if (word == "coins")
        {
            in >> read.Coins;
        }
        else if (word == "hearts")
        {
            in >> read.Hearts;
        }
        else if (word == "booster")
        {
            int booster = 0;
            in >> booster;
            in >> read.Boosters[booster];
        }
        else if (word == "level")
        {
            auto& [id, score] = read.Levels.emplace_back();
            in >> id >> score;
        }
        else
        {
            break;
        }
    }
    return std::nullopt;
}

// A game started on the stored values reads them: the coins (raised to the minimum at every
// start), the boosters, the progress, and at least the hearts (the time closed may add some).
void ExpectReads(const Reading& read, const Values& stored)
{
    EXPECT_EQ(read.Coins,
              std::max(Number(stored, "user_coins_amount"), WalletManager::MINIMUM_COINS_AT_START));
    const std::string* inventoryText = Text(stored, "player_inventory_json");
    ASSERT_NE(inventoryText, nullptr);
    const InventoryData inventory = DecodeRecord<InventoryData>(*inventoryText);
    for (const InventoryItem& item : inventory.Items())
    {
        const auto it = read.Boosters.find(static_cast<int>(item.BoosterType));
        ASSERT_NE(it, read.Boosters.end()) << "booster " << static_cast<int>(item.BoosterType);
        EXPECT_EQ(it->second, item.Amount) << "booster " << static_cast<int>(item.BoosterType);
    }
    EXPECT_GE(read.Hearts, inventory.Hearts);
    const std::string* progressText = Text(stored, "game_progress_json");
    const GameProgressData progress =
        progressText != nullptr ? DecodeRecord<GameProgressData>(*progressText) : GameProgressData();
    ASSERT_EQ(read.Levels.size(), progress.Data.size());
    for (std::size_t i = 0; i < read.Levels.size(); ++i)
    {
        EXPECT_EQ(read.Levels[i].first, progress.Data[i].Id);
        EXPECT_EQ(read.Levels[i].second, progress.Data[i].Score) << read.Levels[i].first;
    }
}

void ExpectTheGameReads(const Values& stored)
{
    ExpectReads(ReadByTheGame(), stored);
}

// The child: it starts the game (and notes what the game read of the store), goes through the
// title screen to the map, then plays level after level, each start with its plan, every third
// one left for the map and the next one played from there, until it is killed or its window is
// closed (between two actions, as the window's quit event would come between two frames).
[[noreturn]] void PlayUntilStopped(const fs::path& folder, const fs::path& log, const fs::path& reading,
                                   int round, ChildPlace& place)
{
    std::signal(SIGUSR1, RequestClose);
    Engine::ScopedLogCapture quiet;
    Engine::Application::SetDataPath(ContentFolder());
    Engine::Application::SetPersistentDataPath(folder);
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        ::_exit(3);
    }
    FlushLog flushes(fd);
    // Each round starts a day after the last.
    Engine::ManualClock clock;
    clock.Advance(std::chrono::hours(24 * round));
    const std::unique_ptr<Scenes::GameContent> content = Scenes::GameContent::Load(ContentFolder());
    LevelPlans plans(*content);
    plans.Set(PlannedWin(round % 4));
    auto run =
        std::make_unique<GameRun>(*content, Scenes::SceneOptions{&clock, {&flushes, &FlushLog::Watch}});
    const auto closeWhenAsked = [&run]
    {
        if (g_closeRequested)
        {
            // What the window's quit event does: paused, quit, the world closed.
            run->Host->SetPaused(true);
            Engine::Application::Quit();
            run.reset();
            ::_exit(0);
        }
    };
    const auto toTheMap = [&]
    {
        place.Phase = ChildPlace::Menu;
        if (!run->WaitForMap())
        {
            std::fprintf(stderr, "the game's child waited in vain for the map\n");
            ::_exit(5);
        }
        ++place.MapVisits;
    };
    const auto waitForAHeart = [&]
    {
        while (App().Services().Records.Inventory->GetHearts() == 0)
        {
            // The player puts the game away and comes back later: the hearts have come back.
            closeWhenAsked();
            run->Host->SetPaused(true);
            clock.Advance(std::chrono::minutes(30));
            run->Host->SetPaused(false);
            run->Host->Step();
        }
    };

    run->StartAtIntro();
    WriteReading(reading, ReadByTheGame());
    closeWhenAsked();
    if (auto* privacy = Panel<UIPrivacyPolicyPanel>(); privacy != nullptr && privacy->IsVisible)
    {
        Click(*run, privacy->Refs().AcceptButton.Get(), "privacy accept");
        closeWhenAsked();
    }
    Click(*run, Panel<UIMainMenuPanel>()->Refs().LevelsButton.Get(), "levels");
    toTheMap();
    for (int start = 0;; ++start)
    {
        closeWhenAsked();
        if (!Manager().IsLevelRunning())
        {
            waitForAHeart();
            if (!run->PlayFromMap(1))
            {
                std::fprintf(stderr, "the game's child could not play level 1 from the map\n");
                ::_exit(5);
            }
        }
        place.Phase = ChildPlace::Level;
        const int kind = (start + round) % 4;
        closeWhenAsked();
        DismissGoals(*run);
        closeWhenAsked();
        if (kind == 3)
        {
            // Armed, then the level quit: a defeat, and the booster given back.
            ArmHammer(*run);
            closeWhenAsked();
            Click(*run, Panel<UIGameplayHudPanel>()->Refs().ExitButton.Get(), "exit");
            Engine::GameObject* yes =
                Descendant(Panel<UIGenericDecisionPopupPanel>()->GetGameObject(), "Yes");
            Click(*run, yes != nullptr ? yes->GetComponent<Engine::Button>() : nullptr, "yes");
        }
        else
        {
            if (kind == 1)
            {
                ArmHammer(*run);
                closeWhenAsked();
                TapCell(*run, Manager().GameInstance->Board->ActiveBlocks().front()->Position());
                closeWhenAsked();
            }
            PlayToTheEnd(*run);
        }
        closeWhenAsked();
        plans.Set(PlannedWin((start + 1 + round) % 4));
        UIWinPanel* win = Panel<UIWinPanel>();
        UILoosePanel* lose = Panel<UILoosePanel>();
        win = win != nullptr && win->IsVisible ? win : nullptr;
        lose = lose != nullptr && lose->IsVisible ? lose : nullptr;
        if (start % 3 == 2 || App().Services().Records.Inventory->GetHearts() == 0)
        {
            Click(*run,
                  win != nullptr    ? win->Refs().BackButton.Get()
                  : lose != nullptr ? lose->Refs().BackButton.Get()
                                    : nullptr,
                  "back");
            closeWhenAsked();
            toTheMap();
            continue;
        }
        if (win != nullptr)
        {
            Click(*run, win->Refs().NextLevelButton.Get(), "next level");
        }
        else if (lose != nullptr)
        {
            Click(*run, lose->Refs().RestartButton.Get(), "restart");
        }
        run->Host->Step(2);
    }
}

// Waits until the log holds a whole record, or the timeout.
bool WaitForFirstFlush(const fs::path& log, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (!DecodeLog(log).empty())
        {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

std::string Describe(const Values& values)
{
    std::ostringstream text;
    for (const auto& [key, value] : values)
    {
        text << "  " << key << " = ";
        if (const auto* number = std::get_if<std::int32_t>(&value))
        {
            text << *number << "\n";
        }
        else
        {
            text << std::get<std::string>(value) << "\n";
        }
    }
    return text.str();
}

int StoredBoosters(const InventoryData& inventory, EBoosterType booster)
{
    for (const InventoryItem& item : inventory.Items())
    {
        if (item.BoosterType == booster)
        {
            return item.Amount;
        }
    }
    return -1;
}

// The kinds of change among flushed states.
struct Changes
{
    bool HeartLost = false;
    bool BoosterHeld = false;
    bool LevelWon = false;

    void Note(const std::vector<Values>& states)
    {
        for (const Values& state : states)
        {
            if (const std::string* inventory = Text(state, "player_inventory_json"))
            {
                const InventoryData data = DecodeRecord<InventoryData>(*inventory);
                HeartLost = HeartLost || data.Hearts < InventoryData::HEARTS_MAX;
                for (const InventoryItem& item : data.Items())
                {
                    BoosterHeld = BoosterHeld || item.Amount > 0;
                }
            }
            if (const std::string* progress = Text(state, "game_progress_json"))
            {
                for (const ProgressData& level : DecodeRecord<GameProgressData>(*progress).Data)
                {
                    LevelWon = LevelWon || level.Score > 0;
                }
            }
        }
    }
};

// Waits until the child is on the map after a level, or the timeout.
bool WaitForTheMapAfterALevel(const ChildPlace& place, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (place.MapVisits >= 2 && place.Phase == ChildPlace::Menu)
        {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool WaitForALevel(const ChildPlace& place, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (place.Phase == ChildPlace::Level)
        {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

} // namespace

TEST(GameCrash, AKilledGameLeavesExactlyTheLastFlushedStateOrTheOneBeingFlushed)
{
    TempFolder folder;
    const fs::path store = folder.Path() / Engine::PreferenceStore::FILE_NAME;
    std::mt19937 random(20261224);
    auto* place = static_cast<ChildPlace*>(
        ::mmap(nullptr, sizeof(ChildPlace), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(place, MAP_FAILED);
    Values known; // what the store held after the last round (nothing at first)
    int advanced = 0;
    int readingsChecked = 0;
    std::set<int> killedIn; // the phases the kills came in
    Changes seen;
    constexpr int ROUNDS = 12;
    for (int round = 0; round < ROUNDS; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path log = folder.Path() / ("flushes-" + std::to_string(round) + ".log");
        const fs::path reading = folder.Path() / ("reading-" + std::to_string(round) + ".txt");
        new (place) ChildPlace();
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            PlayUntilStopped(folder.Path(), log, reading, round, *place);
        }
        // Every fourth round is stopped while the game starts, every fourth on the map it came
        // back to from a level, the others while they play; every third has its window closed
        // instead of being killed.
        const bool closed = round % 3 == 2;
        if (round % 4 == 3)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 400));
        }
        else if (round % 4 == 1)
        {
            EXPECT_TRUE(WaitForTheMapAfterALevel(*place, std::chrono::seconds(60)));
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 60));
        }
        else
        {
            // While it plays: in a level (its turns are quick, so the kill follows soon).
            EXPECT_TRUE(WaitForFirstFlush(log, std::chrono::seconds(30)));
            EXPECT_TRUE(WaitForALevel(*place, std::chrono::seconds(60)));
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 400));
        }
        const Values startedOn = known;
        if (closed && !DecodeLog(log).empty())
        {
            killedIn.insert(place->Phase);
            ::kill(pid, SIGUSR1);
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "the closed game ended with " << status;
            const auto opened = Engine::PreferenceStore::Open(store);
            const std::vector<Values> flushed = DecodeLog(log);
            ASSERT_FALSE(flushed.empty());
            EXPECT_TRUE(opened->Values() == flushed.back())
                << "closed, the store holds:\n"
                << Describe(opened->Values()) << "the last flushed:\n"
                << Describe(flushed.back());
            seen.Note(flushed);
            advanced += opened->Values() != known ? 1 : 0;
            known = opened->Values();
        }
        else
        {
            killedIn.insert(place->Phase);
            ::kill(pid, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "the game stopped by itself with status " << status;

            const std::vector<Values> flushed = DecodeLog(log);
            const Values& last = flushed.empty() ? known : flushed.back();
            const Values& before = flushed.size() < 2 ? known : flushed[flushed.size() - 2];
            const auto opened = Engine::PreferenceStore::Open(store);
            const Values& stored = opened->Values();
            EXPECT_TRUE(stored == last || stored == before)
                << flushed.size() << " states flushed; the store holds:\n"
                << Describe(stored) << "the last flushed:\n"
                << Describe(last) << "the one before:\n"
                << Describe(before);
            EXPECT_FALSE(opened->HasPendingChanges());
            advanced += stored != known ? 1 : 0;
            seen.Note(flushed);
            known = stored;
        }
        // Started again on what the last round left, the child's game read exactly that.
        if (const std::optional<Reading> read = ReadReading(reading); read && !startedOn.empty())
        {
            ExpectReads(*read, startedOn);
            ++readingsChecked;
        }
        if (HasFailure())
        {
            break;
        }
    }
    ::munmap(place, sizeof(ChildPlace));
    // The kills came while the game was changing things, on the menu or map as well as in a level:
    // the store moved on, every kind of change was flushed at least once, and the restarts were
    // checked.
    EXPECT_GT(advanced, ROUNDS / 3);
    EXPECT_TRUE(seen.HeartLost);
    EXPECT_TRUE(seen.BoosterHeld);
    EXPECT_TRUE(seen.LevelWon);
    EXPECT_TRUE(killedIn.count(ChildPlace::Menu) != 0);
    EXPECT_TRUE(killedIn.count(ChildPlace::Level) != 0);
    EXPECT_GT(readingsChecked, ROUNDS / 2);

    // Nothing was ever taken for damaged or set aside.
    for (const auto& entry : fs::directory_iterator(folder.Path()))
    {
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
    }
    for (const auto& [key, value] : known)
    {
        EXPECT_EQ(key.find(DataManager::CORRUPT_SUFFIX), std::string::npos) << key;
    }

    // Started again here, the game plays on from what the store holds.
    Engine::ScopedLogCapture quiet;
    Engine::Application::SetDataPath(ContentFolder());
    Engine::Application::SetPersistentDataPath(folder.Path());
    const std::unique_ptr<Scenes::GameContent> content = Scenes::GameContent::Load(ContentFolder());
    Engine::ManualClock clock;
    clock.Advance(std::chrono::hours(24 * ROUNDS));
    GameRun run(*content, clock);
    run.StartAtIntro();
    ExpectTheGameReads(known);
}

// Closing the game in the middle of a level, with a booster armed (paid) and not used: the store
// keeps everything the player has, the booster comes back, the level counts as neither won nor
// lost, and the moment of closing is kept for the heart clock. Headless, the window's close is
// the application paused and its world closed.
TEST(GameClose, ClosingTheGameDuringALevelKeepsEverythingAndGivesTheArmedBoosterBack)
{
    Engine::ScopedLogCapture quiet;
    TempFolder folder;
    Engine::Application::SetDataPath(ContentFolder());
    Engine::Application::SetPersistentDataPath(folder.Path());
    const std::unique_ptr<Scenes::GameContent> content = Scenes::GameContent::Load(ContentFolder());
    Engine::ManualClock clock;
    int coins = 0;
    {
        GameRun run(*content, clock);
        ASSERT_TRUE(run.StartAtLevel(1));
        DismissGoals(run);
        BuyHammer();
        coins = App().Services().Records.Wallet->GetCoins();
        ASSERT_LT(coins, WalletManager::MINIMUM_COINS_AT_START);
        ASSERT_EQ(Hammers(), 1);
        ASSERT_TRUE(MakeMove(run));
        Settle(run);
        ASSERT_TRUE(Press(run, HammerButton()));
        ASSERT_EQ(Hammers(), 0);
        ASSERT_EQ(GameplayState()->ArmedBooster(), EBoosterType::Hammer);
        run.Host->SetPaused(true);
    }
    const auto store = Engine::PreferenceStore::Open(folder.Path() / Engine::PreferenceStore::FILE_NAME);
    const Values& stored = store->Values();
    EXPECT_EQ(Number(stored, "user_coins_amount"), coins);
    const InventoryData inventory = DecodeRecord<InventoryData>(*Text(stored, "player_inventory_json"));
    EXPECT_EQ(inventory.Hearts, InventoryData::HEARTS_MAX);
    EXPECT_GE(inventory.LastAppPauseMoment, 0.0);
    EXPECT_EQ(StoredBoosters(inventory, EBoosterType::Hammer), 1) << "the armed hammer is given back";
    const std::string* progress = Text(stored, "game_progress_json");
    for (const ProgressData& level :
         progress != nullptr ? DecodeRecord<GameProgressData>(*progress).Data : std::vector<ProgressData>())
    {
        EXPECT_LT(level.Score, 0) << level.Id << " has a result";
    }

    GameRun again(*content, clock);
    ASSERT_TRUE(again.OpenMap());
    ExpectTheGameReads(stored);
    EXPECT_TRUE(again.PlayFromMap(1));
}

namespace
{
// A click in the window on the button: the press and the release, each in a frame of its own.
void ClickInWindow(Engine::SdlHost& host, const Engine::Button* button)
{
    ASSERT_NE(button, nullptr);
    const std::optional<Engine::Vector2> point =
        Engine::HeadlessHost::ScreenPointOf(*button->GetGameObject());
    ASSERT_TRUE(point);
    host.PostMouseButton(true, *point);
    host.RunFrame();
    host.PostMouseButton(false, *point);
    host.RunFrame();
}

// Runs frames until done() holds; false when it does not within the frames.
template <typename Done> bool RunFramesUntil(Engine::SdlHost& host, Done done, int frames)
{
    for (int frame = 0; frame < frames && !done(); ++frame)
    {
        host.RunFrame();
    }
    return done();
}
} // namespace

// The same in a window (SDL's dummy video driver), from the first start through the title screen
// and the map: the clicks and the close are SDL events.
TEST(GameClose, TheWindowsQuitEventDuringALevelKeepsTheArmedBooster)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine::ScopedLogCapture quiet;
    TempFolder folder;
    Engine::Application::SetDataPath(ContentFolder());
    Engine::Application::SetPersistentDataPath(folder.Path());
    const std::unique_ptr<Scenes::GameContent> content = Scenes::GameContent::Load(ContentFolder());
    Engine::ManualClock clock;
    {
        Engine::SdlHost host("Burrowburst test");
        Scenes::RegisterGameScenes(host.GetWorld(), *content, {&clock});
        host.GetWorld().Scenes().LoadSceneAsync("Intro");
        ASSERT_TRUE(RunFramesUntil(
            host,
            []
            { return Panel<UIPrivacyPolicyPanel>() != nullptr && Panel<UIPrivacyPolicyPanel>()->IsVisible; },
            60));
        ClickInWindow(host, Panel<UIPrivacyPolicyPanel>()->Refs().AcceptButton.Get());
        ClickInWindow(host, Panel<UIMainMenuPanel>()->Refs().LevelsButton.Get());
        ASSERT_TRUE(RunFramesUntil(host, MapIsUp, 600));
        ASSERT_NE(GameRun::Marker(1), nullptr);
        ClickInWindow(host, GameRun::Marker(1)->Refs().Button.Get());
        ASSERT_NE(Panel<UIMapLevelPanel>(), nullptr);
        ClickInWindow(host, Panel<UIMapLevelPanel>()->Refs().PlayButton.Get());
        ASSERT_TRUE(RunFramesUntil(
            host, [] { return Manager().IsLevelRunning(); }, 60));
        ClickInWindow(host, Panel<UIGameplayGoalInfoPanel>()->Refs().GlobalButton.Get());
        BuyHammer();
        ASSERT_TRUE(RunFramesUntil(
            host, [] { return Manager().GameInstanceView->IsAtRest(); }, 120));
        ClickInWindow(host, HammerButton());
        ASSERT_EQ(GameplayState()->ArmedBooster(), EBoosterType::Hammer);
        ASSERT_EQ(Hammers(), 0);

        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        host.RunFrame();
        EXPECT_TRUE(Engine::Application::QuitRequested());
    } // the window closed, as the game's loop ends when quit is requested
    const auto store = Engine::PreferenceStore::Open(folder.Path() / Engine::PreferenceStore::FILE_NAME);
    const InventoryData inventory =
        DecodeRecord<InventoryData>(*Text(store->Values(), "player_inventory_json"));
    EXPECT_EQ(inventory.Hearts, InventoryData::HEARTS_MAX);
    EXPECT_GE(inventory.LastAppPauseMoment, 0.0);
    EXPECT_EQ(StoredBoosters(inventory, EBoosterType::Hammer), 1);
}
