#pragma once

#include "audio/BoardSound.h"
#include "engine/core/Handle.h"
#include "logic/BoardEnums.h"
#include "logic/BoardEvents.h"
#include "logic/EBoosterType.h"
#include "tools/EventBinder.h"
#include "view/AGameView.h"

#include <cstdint>

namespace Vantrel::Gameplay::Logic
{
class GameInstance;
}

namespace Vantrel::Gameplay::View
{
class BlockView;
class GameInstanceView;
} // namespace Vantrel::Gameplay::View

namespace Vantrel
{

// Gives the board of the game view on its own object its sounds, through the audio manager
// (nothing while there is none). Each time the view is given a level it follows that level's
// events; a sound of a block plays when the block's view has done what it had queued (the
// moment the player sees it happen):
//   a swap: Swap; a swap that goes back for want of a match, and a block that shakes off a
//   move it cannot make: SwapRefused (at the turn);
//   a plain block removed by a match: the match of the cascade's pass (MatchSound);
//   several blocks merged into a special: its kind's "made" sound; a special removed: its
//   kind's "fired" sound;
//   a blocker losing a stage or removed: BlockerHit; a droppable leaving: DroppableCollected;
//   a booster used: BoosterUsed.
// Plain blocks removed by a special or a booster make no sound of their own.
class BoardSoundEmitter final : public Gameplay::View::AGameView
{
public:
    BoardSoundEmitter() = default;
    // A copy follows the game view of its own object.
    BoardSoundEmitter(const BoardSoundEmitter& other) : Gameplay::View::AGameView(other) {}

    // The sound a special makes when it is made and when it goes off (None for other blocks).
    static BoardSound MadeSound(Gameplay::Logic::EBlockType type);
    static BoardSound FiredSound(Gameplay::Logic::EBlockType type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameViewInitialized(Gameplay::Logic::GameInstance& game);
    void OnSwapBlocks(Gameplay::Logic::BlocksSwappedEvent evt);
    void OnRemoveBlock(Gameplay::Logic::BlockRemovedEvent evt);
    void OnTransformBlock(const Gameplay::Logic::BlockTransformedEvent& evt);
    void OnBoosterUsed(Gameplay::Logic::EBoosterType booster);
    void OnBlockShaken(Gameplay::View::BlockView* view);

    // Plays `sound` once what the block's view has queued is done; at once without a view.
    void PlayAfter(const Gameplay::Logic::Block* block, BoardSound sound);
    static void Play(BoardSound sound);

    Engine::Handle<Gameplay::View::GameInstanceView> _gameView;
    Tools::EventBinder _viewBinder;
    Gameplay::Logic::GameInstance* _game = nullptr;
    // The last swap: a second one of the same two blocks in the same frame takes it back.
    int _swappedA = -1;
    int _swappedB = -1;
    std::uint64_t _swapFrame = 0;
};

} // namespace Vantrel
