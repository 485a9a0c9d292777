// The board's sounds asked for by scripted moves through the real game view.

#include "GameViewFixture.h"
#include "audio/AudioManager.h"
#include "audio/AudioManagerBuilder.h"
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <vector>

namespace ViewTests
{
namespace
{
using Vantrel::AudioManager;
using Vantrel::BoardSound;

// Short silent clips in place of the shipped files (a board clip's length decides how long its
// voice is busy).
AudioManager::Clip QuietClip(const Vantrel::AudioClipFile& file)
{
    const std::vector<float> samples(file.Kind == Vantrel::AudioClipKind::MusicLoop ? 4410 : 13230, 0.0f);
    return Engine::AudioClip::FromSamples(file.Path, samples, 44100);
}

struct Heard
{
    BoardSound Sound;
    std::uint64_t Frame;
};

class BoardSoundTest : public GameViewTest
{
protected:
    void SetUp() override
    {
        audio = Vantrel::CreateAudioManager(nullptr, QuietClip);
        audio->OnBoardSoundRequested.AddListener(this, &BoardSoundTest::Record);
    }
    void TearDown() override { audio->OnBoardSoundRequested.RemoveListener(this, &BoardSoundTest::Record); }

    void Record(BoardSound sound) { heard.push_back({sound, host.GetWorld().FrameCount()}); }

    std::vector<BoardSound> Sounds() const
    {
        std::vector<BoardSound> sounds;
        for (const Heard& entry : heard)
        {
            sounds.push_back(entry.Sound);
        }
        return sounds;
    }

    // Steps until the board rests, checking the voices every frame.
    void Settle()
    {
        for (int i = 0; i < 3000 && !view().IsAtRest(); ++i)
        {
            host.Step();
            ASSERT_LE(audio->BoardVoiceLimiter().BusyCount(audio->BoardClock()),
                      AudioManager::BOARD_VOICE_COUNT);
        }
        ASSERT_TRUE(view().IsAtRest());
    }

    AudioManager* audio = nullptr;
    std::vector<Heard> heard;
};

// Whether `expected` appears in `sounds` in this order (others may come between).
bool InOrder(const std::vector<BoardSound>& sounds, const std::vector<BoardSound>& expected)
{
    auto at = sounds.begin();
    for (const BoardSound sound : expected)
    {
        at = std::find(at, sounds.end(), sound);
        if (at == sounds.end())
        {
            return false;
        }
        ++at;
    }
    return true;
}

std::string Names(const std::vector<BoardSound>& sounds)
{
    std::string names;
    for (const BoardSound sound : sounds)
    {
        names += std::to_string(static_cast<int>(sound)) + " ";
    }
    return names;
}

// Rows of a 10 x 10 grid: the given ones padded with `fill`, then rows of `fill`.
std::vector<std::string> Grid(std::vector<std::string> rows, char fill)
{
    rows.resize(10);
    for (std::string& row : rows)
    {
        row.resize(10, fill);
    }
    return rows;
}

// A board of five columns and three rows under a row of spawners. Refills come from the four
// colours of the sheet, the presets use purple and pink too, so that the refills cannot
// complete a row of them.
LevelText SmallBoard(std::vector<std::string> main, std::vector<std::string> over = {},
                     std::vector<std::string> cells = {"XSSSSSX", "X.....X", "X.....X", "X.....X", "XXXXXXX"})
{
    LevelText text;
    text.Cells = Grid(std::move(cells), 'X');
    text.Main = Grid(std::move(main), '.');
    if (!over.empty())
    {
        text.Over = Grid(std::move(over), '.');
    }
    return text;
}
} // namespace

TEST_F(BoardSoundTest, EachMoveAsksForItsSounds)
{
    using enum BoardSound;
    struct Case
    {
        const char* Name;
        LevelText Level;
        // The swap dragged on screen, from cell to cell; or, when Hammer is set, the cell struck.
        int FromX, FromY;
        int ToX, ToY;
        bool Hammer;
        std::vector<BoardSound> Expected;
        std::vector<BoardSound> Absent;
    };
    const Case cases[] = {
        {"a swap whose match lets the blocks above fall into a second match",
         SmallBoard({".......", ".kpkpk.", ".gbrgp.", ".rrbbp.", "......."}),
         3,
         2,
         3,
         3,
         false,
         {Swap, Match1, Match2},
         {SwapRefused, LineBombMade}},
        {"a swap without a match goes back",
         SmallBoard({".......", ".kpkpk.", ".gbrgp.", ".rrbbp.", "......."}),
         1,
         1,
         2,
         1,
         false,
         {Swap, SwapRefused},
         {Match1}},
        {"a drag off the board shakes the block",
         SmallBoard({".......", ".kpkpk.", ".gbrgp.", ".rrbbp.", "......."}),
         5,
         2,
         6,
         2,
         false,
         {SwapRefused},
         {Swap, Match1}},
        {"four in a row make a line bomb",
         SmallBoard({".......", ".kpkpk.", ".gbrgp.", ".rrbrk.", "......."}),
         3,
         2,
         3,
         3,
         false,
         {Swap, LineBombMade},
         {SwapRefused}},
        {"a line bomb in a match goes off",
         SmallBoard({".......", ".kpkpk.", ".gbrgp.", ".gHbrk.", "......."}),
         3,
         2,
         3,
         3,
         false,
         {Swap, LineBombFired},
         {SwapRefused}},
        {"a bubble over a matched block gives way",
         SmallBoard({".......", ".kpkpk.", ".gbrgp.", ".rrbbp.", "......."},
                    {".......", ".......", ".......", ".o.....", "......."}),
         3,
         2,
         3,
         3,
         false,
         {Swap, BlockerHit},
         {}},
        {"the hammer lets an acorn fall onto the drop point below",
         SmallBoard({".......", ".kpkpa.", ".gbrgp.", ".rrbb.."}, {},
                    {"XSSSSSX", "X.....X", "X.....X", "X....DX", "XXXXXXX"}),
         5,
         2,
         5,
         2,
         true,
         {BoosterUsed, DroppableCollected},
         {Swap, Match1}},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.Name);
        Play(entry.Level, 3);
        Settle();
        heard.clear();
        if (entry.Hammer)
        {

            game->Player->SetBooster(Logic::EBoosterType::Hammer);
            ASSERT_TRUE(game->Player->Input->Tap({entry.FromX, entry.FromY, ELayerID::Main}));
        }
        else
        {
            Drag(Cell(entry.FromX, entry.FromY), Cell(entry.ToX, entry.ToY));
        }
        Settle();
        const std::vector<BoardSound> sounds = Sounds();
        EXPECT_TRUE(InOrder(sounds, entry.Expected)) << "heard " << Names(sounds);
        for (const BoardSound absent : entry.Absent)
        {
            EXPECT_EQ(std::count(sounds.begin(), sounds.end(), absent), 0)
                << static_cast<int>(absent) << " in " << Names(sounds);
        }
    }
}

TEST_F(BoardSoundTest, AMatchOfThreeBlocksIsOneSound)
{
    Play(SmallBoard({".......", ".kpkpk.", ".gbrgp.", ".rrbbp.", "......."}), 3);
    Settle();
    heard.clear();
    Drag(Cell(3, 2), Cell(3, 3));
    bool checked = false;
    for (int i = 0; i < 600 && !checked; ++i)
    {
        host.Step();
        const auto first = std::find_if(heard.begin(), heard.end(),
                                        [](const Heard& entry) { return entry.Sound == BoardSound::Match1; });
        if (first == heard.end())
        {
            continue;
        }
        // Every block of the match asked for it in one frame, and one voice plays it.
        EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                                [&](const Heard& entry)
                                { return entry.Sound == BoardSound::Match1 && entry.Frame == first->Frame; }),
                  3);
        int voices = 0;
        for (const auto& voice : audio->BoardVoiceLimiter().Voices())
        {
            voices += voice.Sound == BoardSound::Match1 && voice.End > audio->BoardClock() ? 1 : 0;
        }
        EXPECT_EQ(voices, 1);
        checked = true;
    }
    EXPECT_TRUE(checked) << "no match was heard";
}

} // namespace ViewTests
