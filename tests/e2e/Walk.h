#pragma once

// A player's first sessions with the game, walked through its real panels by pointer on a fresh
// player store: the first start and the privacy notice, the map, level 1 won by the greedy bot's
// drags, the stars on the map and level 2 open, a coin pack bought through the sandbox store's
// dialog, hammers bought for coins, level 2 with a hammer used and lost by a player who plays
// against its goals (a heart taken), the hearts refilled in the hearts shop, the day's reward
// claimed, the wheel spun, the language switched to German, then a new start of the game on the
// same store with everything kept. Buttons are pressed at their point on the screen as the live
// interface tree places them; every screen passed is saved as NN_name.png into a folder.

#include "GameScreen.h"
#include "engine/core/Math.h"
#include "engine/services/Clock.h"
#include "scenes/GameContent.h"
#include "tests/scenes/GameTestSupport.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine
{
class Button;
}

namespace EndToEnd
{

class Walk
{
public:
    using ScreenMaker = std::function<std::unique_ptr<GameScreen>()>;

    // `open` makes the screen of each start of the game; the screenshots go into `shots`
    // (emptied first).
    Walk(ScreenMaker open, std::filesystem::path shots);
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    // The whole walk, reported through GoogleTest; it stops at the first fatal failure.
    void Run();

    // Frames played so far, over every start.
    int FramesPlayed() const { return _frames; }
    // The screenshots saved so far.
    const std::vector<std::filesystem::path>& Shots() const { return _shots; }

private:
    // What the player holds, as the game shows and stores it.
    struct Holdings
    {
        int Coins = 0;
        int Hearts = 0;
        std::map<int, int> Boosters;      // by booster type
        std::map<std::string, int> Stars; // by level id, of the levels with a result
        int DailyRewardClaimed = -1;      // the index of the last day claimed
        Engine::TimePoint LastWheelSpin{};
        bool operator==(const Holdings&) const = default;
    };

    void Start();
    void Stop();
    void FirstStart();
    void WinLevelOne();
    void BuyCoinPack();
    void BuyHammers();
    void LoseLevelTwo();
    void RefillHearts();
    void ClaimDailyReward();
    void SpinTheWheel();
    void SwitchToGerman();
    void StartAgain();

    void Frame();
    void Frames(int count);
    // Frames until the condition holds; false when it does not within the frames.
    bool WaitFor(const std::function<bool()>& condition, int maxFrames = 600);
    // A tap (press, a frame, release, a frame) at the middle of the button as the screen shows
    // it; false when the button is not shown or does not take the tap.
    bool Tap(Engine::Button* button);
    // Scrolls the map with the mouse wheel until the marker of the level stands in the middle
    // band of the screen (or the map goes no further with it on the screen).
    bool Reveal(int number);
    // A tap on the marker of a level of the map, revealed first.
    bool TapMarker(int number);
    bool WaitForMap();
    // Plays the level on the screen with a gesture source until it ends (its end panel shown).
    bool PlayUntilEnd(const std::function<void()>& beforeFrame, const std::string& shotWhilePlaying);
    // A tap at a cell of the board of the gameplay screen, and frames until the board is at rest.
    bool TapCell(int x, int y);
    void Shot(const std::string& name);
    Holdings Held() const;

    ScreenMaker _open;
    std::filesystem::path _shotFolder;
    std::vector<std::filesystem::path> _shots;
    GameTests::TempFolder _playerData;
    Engine::ManualClock _clock;
    std::unique_ptr<Vantrel::Scenes::GameContent> _content;
    std::unique_ptr<GameScreen> _screen;
    Holdings _beforeRestart;
    int _frames = 0;
};

} // namespace EndToEnd
