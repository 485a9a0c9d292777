/*
 * Checks that a running game can be copied and that the copy then plays on exactly like its
 * source. Snapshot turns a game's state into text, PlayFirst moves a game forward in a repeatable
 * way, and the tests compare snapshots together with the logs of raised events. Copies are taken
 * at rest, between the steps of a paused turn and with a booster armed. Copying between separately
 * built games, or from inside a step, has to throw.
 */
#include "TestLevel.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace Vantrel::Gameplay::Logic;
using namespace TestSupport;

namespace
{
// Holes, a spawner row, a drop point with a droppable above it, a blocker, specials, bubbles and
// chocolate of one and two stages.
LevelLayout MixedLayout()
{
    LevelLayout layout;
    layout.Cells = {"XSSSSSSSSX", "X........X", "X..X.....X", "X........X", "X........X",
                    "X........X", "X........X", "X........X", "X...D....X", "XXXXXXXXXX"};
    layout.Main = {"", ".....D", ".......F", ".H", "", "", "", ".....#"};
    layout.Over = {"", "", "", "", "..o", "......c", ".......2", "", ""};
    layout.Sheet = "rgbyp";
    // The longest run below is 3 + 12 turns, so 40 moves at one a turn do not run out.
    layout.Moves = 40;
    return layout;
}

// Everything a copy must carry, as text: each layer's blocks in list order, the board's list, the
// possible interactions, the turn machine, the status, the goals' counts and the generator.
std::string Snapshot(const GameInstance& game)
{
    // A field that is not written here is not compared, so new game state that a copy must carry
    // has to be added.
    std::ostringstream out;
    const Board& board = *game.Board;
    // Writes the id as well as the kind and cell, so a copy must keep the same ids and not just a
    // board that looks alike. Addresses are left out because they differ between two games.
    const auto block = [&](const Block* b)
    {
        out << b->ID << ':' << b->Definition()->Name << '@' << b->Position().X << ',' << b->Position().Y
            << ',' << static_cast<int>(b->Position().Layer) << ':' << static_cast<int>(b->State)
            << (board.HasMovedRecently(b) ? "m" : "") << (board.IsImmune(b) ? "i" : "") << ' ';
    };
    for (ELayerID layer : {ELayerID::Back, ELayerID::Main, ELayerID::Over})
    {
        out << "\nlayer " << static_cast<int>(layer) << ": ";
        // Written unsorted, so a copy holding the same blocks in another order counts as
        // different.
        for (const Block* b : board.GetLayer(layer).ActiveBlocks())
        {
            block(b);
        }
    }
    out << "\nall: ";
    for (const Block* b : board.ActiveBlocks())
    {
        out << b->ID << ' ';
    }
    out << "\nmoves: ";
    for (const AnyInteraction& interaction : board.PossibleInteractions)
    {
        if (const auto* swap = std::get_if<SwapInteraction>(&interaction))
        {
            out << swap->Source->ID << '-' << swap->Target->ID << ' ';
        }
        else
        {
            // Anything that is not a swap is taken to be a tap; std::get throws if the variant
            // ever holds a third kind.
            out << 't' << std::get<TapInteraction>(interaction).Target->ID << ' ';
        }
    }
    const GameStateMachine& machine = *game.StateMachine;
    out << "\nstate " << (machine.HasCurrentState() ? ToString(machine.CurrentStateID()) : "none") << " next "
        << (machine.GetNextState() ? ToString(machine.GetNextState()->ID) : "none");
    out << "\nstatus " << ToString(game.Status->CurrentStatus()) << " moves " << game.Status->Moves()
        << " score " << game.Status->Score() << " combo " << game.Status->ComboMultiplier() << " removed "
        << game.MetricsManager->GetRemovedCount() << " pending " << game.DeathManager->HasPending();
    // Draws from a copy of the generator. Drawing from the game's own would advance it, and taking
    // a snapshot would change how the game plays on.
    Random random = *game.Random;
    out << "\nrandom " << random.NextU32() << ' ' << random.NextU32();
    return out.str();
}

// Plays the first possible interaction `turns` times, or until the level ends.
void PlayFirst(GameInstance& game, int turns)
{
    // The list can be empty while the player still has input, and front() on an empty list is
    // undefined.
    for (int i = 0; i < turns && game.Player->HasInput() && !game.Board->PossibleInteractions.empty(); ++i)
    {
        Play(game, game.Board->PossibleInteractions.front());
        // Lets steps that are still waiting run before the next interaction is picked.
        game.Update();
    }
}
} // namespace

TEST(LevelCopy, PlaysOnExactlyAsTheOriginal)
{
    TestGame original(MixedLayout(), 7);
    original.Game->Start();
    // Three turns first, so that the copy is taken from a game with a history and not from a fresh
    // board.
    PlayFirst(*original.Game, 3);
    const std::unique_ptr<TestGame> copy = TestGame::CopyOf(original);
    EXPECT_EQ(Snapshot(*copy->Game), Snapshot(*original.Game));
    // The snapshot does not cover the chain keys, so they are checked separately.
    EXPECT_TRUE(copy->Game->Board->ChainKeysConsistent());
    EXPECT_TRUE(copy->Log.empty()) << "copying raises nothing";

    // The original has logged its start and three turns while the copy's log is empty; clearing
    // makes the two comparable.
    original.ClearLog();
    PlayFirst(*original.Game, 12);
    // The copy plays after the original has finished its twelve turns, so any state shared between
    // them would show up as a difference.
    PlayFirst(*copy->Game, 12);
    EXPECT_EQ(copy->Log, original.Log);
    EXPECT_EQ(Snapshot(*copy->Game), Snapshot(*original.Game));
}

TEST(LevelCopy, IsIndependentOfTheOriginal)
{
    TestGame original(MixedLayout(), 3);
    original.Game->Start();
    const std::string before = Snapshot(*original.Game);
    const std::unique_ptr<TestGame> copy = TestGame::CopyOf(original);
    original.ClearLog();
    PlayFirst(*copy->Game, 5);
    // Proves that the copy did raise events, without which the next check would mean nothing.
    EXPECT_FALSE(copy->Log.empty());
    EXPECT_TRUE(original.Log.empty()) << "the original's listeners hear nothing of the copy";
    EXPECT_EQ(Snapshot(*original.Game), before);
    EXPECT_NE(Snapshot(*copy->Game), before);
}

TEST(LevelCopy, CopiedOverAgainReusesItsStorage)
{
    TestGame original(MixedLayout(), 11);
    original.Game->Start();
    const std::unique_ptr<TestGame> scratch = TestGame::CopyOf(original);
    // Six turns of its own give the scratch game blocks and state that the next copy has to
    // overwrite.
    PlayFirst(*scratch->Game, 6);
    scratch->Game->CopyFrom(*original.Game);
    // Taken after the copy, since the six turns may have added storage. If each later copy added
    // even one block, four rounds would leave the count higher.
    const std::size_t stored = scratch->Game->Board->StoredBlockCount();
    for (int round = 0; round < 4; ++round)
    {
        PlayFirst(*original.Game, 1);
        scratch->Game->CopyFrom(*original.Game);
        EXPECT_EQ(Snapshot(*scratch->Game), Snapshot(*original.Game)) << round;
        EXPECT_TRUE(scratch->Game->Board->ChainKeysConsistent());
    }
    EXPECT_EQ(scratch->Game->Board->StoredBlockCount(), stored);
}

// With a view holding a pause, a turn waits between its steps; a copy taken there carries the
// pending state change, the chains the swap pushed and the removal queue, and plays the turn on.
TEST(LevelCopy, TakenBetweenTheStepsOfATurnFinishesIt)
{
    TestGame original(MixedLayout(), 5);
    original.Game->Start();
    // Must come before the move: with no pause held, the turn would run to its end inside Play.
    original.Game->PauseManager->PushPause();
    ASSERT_TRUE(Play(*original.Game, original.Game->Board->PossibleInteractions.front()));
    // Confirms that the turn really is waiting half-way, which the rest of the test depends on.
    ASSERT_NE(original.Game->StateMachine->GetNextState(), nullptr);
    const std::unique_ptr<TestGame> copy = TestGame::CopyOf(original);
    EXPECT_EQ(Snapshot(*copy->Game), Snapshot(*original.Game));
    // The pause is not copied. The copy can finish its turn with Update alone, while the original
    // first needs PopPause.
    EXPECT_FALSE(copy->Game->PauseManager->IsPaused());

    original.ClearLog();
    original.Game->PauseManager->PopPause();
    original.Game->Update();
    copy->Game->Update();
    EXPECT_EQ(original.Game->StateMachine->GetNextState(), nullptr);
    // Rules out a turn that did nothing, for which equal logs would prove little.
    EXPECT_GT(original.Game->Status->Score(), 0);
    EXPECT_EQ(copy->Log, original.Log);
    EXPECT_EQ(Snapshot(*copy->Game), Snapshot(*original.Game));
}

TEST(LevelCopy, CarriesTheArmedBoosterAndItsSelection)
{
    TestGame original(MixedLayout(), 9);
    original.Game->Start();
    original.Game->Player->SetBooster(EBoosterType::BlockSwap);
    ASSERT_TRUE(original.Game->Player->Input->Tap(Position(2, 6, ELayerID::Main)));
    const std::unique_ptr<TestGame> copy = TestGame::CopyOf(original);
    // The input must be the copy's own booster object; a pointer carried over as it is would act
    // on the original game.
    EXPECT_EQ(copy->Game->Player->Input, copy->Game->Player->GetBooster(EBoosterType::BlockSwap));

    original.ClearLog();
    ASSERT_TRUE(original.Game->Player->Input->Tap(Position(5, 5, ELayerID::Main)));
    // The second tap completes the swap only if the first selection was carried over. Otherwise
    // the copy would take (5,5) as its first cell and the logs would differ.
    ASSERT_TRUE(copy->Game->Player->Input->Tap(Position(5, 5, ELayerID::Main)));
    original.Game->Update();
    copy->Game->Update();
    EXPECT_EQ(copy->Log, original.Log);
    EXPECT_EQ(Snapshot(*copy->Game), Snapshot(*original.Game));
}

TEST(LevelCopy, RefusesAnotherLevelAndAStepInProgress)
{
    TestGame one(MixedLayout(), 1);
    TestGame other(MixedLayout(), 1);
    one.Game->Start();
    // Both games come from the same layout and seed, so equal content does not make them the same
    // level for CopyFrom.
    EXPECT_THROW(other.Game->CopyFrom(*one.Game), std::invalid_argument);

    // A listener runs inside a step of the turn, where the level is half-way through a change.
    TestGame fresh(MixedLayout(), 1);
    struct Copier
    {
        GameInstance& Game;
        // The result is dropped, as the exception is what counts; it has to pass through the event
        // and out of Start.
        void OnSpawn(BlockSpawnedEvent) { Game.Clone(); }
    } copier{*fresh.Game};
    // Added before Start, because the starting blocks are spawned there.
    fresh.Game->Events->OnSpawnBlock.AddListener(&copier, &Copier::OnSpawn);
    EXPECT_THROW(fresh.Game->Start(), std::logic_error);
}
