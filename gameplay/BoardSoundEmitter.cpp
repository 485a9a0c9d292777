/*
 * Turns the events of the current level and its board view into board sounds. Awake finds the game
 * view on the same object and follows its OnInitialized; each level given there replaces the event
 * bindings of the one before. The handlers choose a sound from the block's type and the cause of
 * the event. Sounds tied to a block mostly go through PlayAfter, which queues them behind the
 * block's animation, while the others go straight to Play and the audio manager.
 */
#include "gameplay/BoardSoundEmitter.h"

#include "audio/AudioManager.h"
#include "engine/core/World.h"
#include "logic/Block.h"
#include "logic/BlockDefinition.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "view/BlockView.h"
#include "view/BoardView.h"
#include "view/GameInstanceView.h"

namespace Vantrel
{

using Gameplay::Logic::EBlockType;
namespace Logic = Gameplay::Logic;
namespace View = Gameplay::View;

namespace
{
bool IsBlocker(EBlockType type)
{
    return type == EBlockType::Bubble || type == EBlockType::Chocolate || type == EBlockType::ChocolateLogo ||
           type == EBlockType::StaticBlocker;
}

// Without a world the answer is 0 each time, so swaps made then all count as being in one frame.
std::uint64_t CurrentFrame()
{
    const Engine::World* world = Engine::World::CurrentOrNull();
    return world != nullptr ? world->FrameCount() : 0;
}
} // namespace

BoardSound BoardSoundEmitter::MadeSound(EBlockType type)
{
    switch (type)
    {
    case EBlockType::VerticalBomb:
    case EBlockType::HorizontalBomb:
        return BoardSound::LineBombMade;
    case EBlockType::CrossBomb:
        return BoardSound::CrossBombMade;
    case EBlockType::RectBomb:
        return BoardSound::RectBombMade;
    case EBlockType::Firecracker:
        return BoardSound::FirecrackerMade;
    case EBlockType::ColorCandy:
        return BoardSound::ColorCandyMade;
    default:
        return BoardSound::None;
    }
}

// SpikeBomb has a sound here but none in MadeSound. Blockers, droppables and plain blocks give
// None, and OnRemoveBlock picks their sound itself.
BoardSound BoardSoundEmitter::FiredSound(EBlockType type)
{
    switch (type)
    {
    case EBlockType::VerticalBomb:
    case EBlockType::HorizontalBomb:
        return BoardSound::LineBombFired;
    case EBlockType::CrossBomb:
        return BoardSound::CrossBombFired;
    case EBlockType::RectBomb:
        return BoardSound::RectBombFired;
    case EBlockType::Firecracker:
        return BoardSound::FirecrackerFired;
    case EBlockType::ColorCandy:
        return BoardSound::ColorCandyFired;
    case EBlockType::SpikeBomb:
        return BoardSound::SpikeBombFired;
    default:
        return BoardSound::None;
    }
}

void BoardSoundEmitter::Awake()
{
    _gameView = GetComponent<View::GameInstanceView>();
    if (View::GameInstanceView* view = _gameView.Get())
    {
        // Kept in a binder of its own, so that clearing the level's bindings for a new level does
        // not end this one.
        _viewBinder.Bind(view->OnInitialized, this, &BoardSoundEmitter::OnGameViewInitialized);
        // The view may have received its level before this Awake, and that call of OnInitialized
        // would have been missed; the handler is therefore run directly.
        if (view->Game() != nullptr)
        {
            OnGameViewInitialized(*view->Game());
        }
    }
}

void BoardSoundEmitter::OnDestroy()
{
    AGameView::OnDestroy();
    _viewBinder.UnbindAll();
}

void BoardSoundEmitter::OnGameViewInitialized(Logic::GameInstance& game)
{
    // Bound after the board view and the effects: these listeners run first and still find the
    // views of the blocks concerned.
    _binder.UnbindAll();
    _game = &game;
    // Forgets the last pair, so a swap in the new level is not taken for the way back of one in
    // the old level.
    _swappedA = _swappedB = -1;
    Logic::EventsHolder& events = *game.Events;
    _binder.Bind(events.OnSwapBlocks, this, &BoardSoundEmitter::OnSwapBlocks);
    _binder.Bind(events.OnRemoveBlock, this, &BoardSoundEmitter::OnRemoveBlock);
    _binder.Bind(events.OnTransformBlock, this, &BoardSoundEmitter::OnTransformBlock);
    _binder.Bind(events.OnBoosterUsed, this, &BoardSoundEmitter::OnBoosterUsed);
    if (View::BoardView* board = _gameView ? _gameView->Board.Get() : nullptr)
    {
        _binder.Bind(board->OnBlockShaken, this, &BoardSoundEmitter::OnBlockShaken);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the board event's handler signature
void BoardSoundEmitter::OnSwapBlocks(Logic::BlocksSwappedEvent evt)
{
    if (evt.BlockA == nullptr || evt.BlockB == nullptr)
    {
        return;
    }
    const std::uint64_t frame = CurrentFrame();
    // The pair matches in either order. Blocks 5 and 8 swapped in frame 120 and again in frame 120
    // are a refused swap; the second one in frame 121 is a new move and plays Swap.
    const bool back = frame == _swapFrame && ((evt.BlockA->ID == _swappedA && evt.BlockB->ID == _swappedB) ||
                                              (evt.BlockA->ID == _swappedB && evt.BlockB->ID == _swappedA));
    if (back)
    {
        // At the turn: after the swap out, before the way back is queued.
        _swappedA = _swappedB = -1;
        PlayAfter(evt.BlockA, BoardSound::SwapRefused);
        return;
    }
    _swappedA = evt.BlockA->ID;
    _swappedB = evt.BlockB->ID;
    _swapFrame = frame;
    Play(BoardSound::Swap);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the board event's handler signature
void BoardSoundEmitter::OnRemoveBlock(Logic::BlockRemovedEvent evt)
{
    if (evt.Removed == nullptr || evt.Removed->Definition() == nullptr)
    {
        return;
    }
    // The type is read from the definition the block still has at its removal. FiredSound gives
    // the default, and the cases below replace it for blocks that are not specials.
    const EBlockType type = evt.Removed->Definition()->BlockType;
    BoardSound sound = FiredSound(type);
    if (IsBlocker(type))
    {
        sound = BoardSound::BlockerHit;
    }
    else if (type == EBlockType::Droppable)
    {
        sound = BoardSound::DroppableCollected;
    }
    else if (type == EBlockType::Animal && evt.AbilityType == Logic::EAbilityType::None &&
             evt.RemovedBy != nullptr && _game != nullptr)
    {
        // Reached only for an Animal with no ability involved and a known RemovedBy. Otherwise an
        // Animal keeps None from FiredSound, which PlayAfter drops.
        sound = MatchSound(_game->Status->ComboMultiplier());
    }
    PlayAfter(evt.Removed, sound);
}

void BoardSoundEmitter::OnTransformBlock(const Logic::BlockTransformedEvent& evt)
{
    if (evt.Transformed == nullptr || evt.Transformed->Definition() == nullptr)
    {
        return;
    }
    // A filled From means a merge, so the new definition decides, and a result without a made
    // sound stays silent. For a blocker the old definition decides, since the new one may no
    // longer be a blocker.
    if (!evt.From.empty())
    {
        PlayAfter(evt.Transformed, MadeSound(evt.Transformed->Definition()->BlockType));
    }
    else if (evt.OldDefinition != nullptr && IsBlocker(evt.OldDefinition->BlockType))
    {
        PlayAfter(evt.Transformed, BoardSound::BlockerHit);
    }
}

void BoardSoundEmitter::OnBoosterUsed(Logic::EBoosterType)
{
    Play(BoardSound::BoosterUsed);
}

void BoardSoundEmitter::OnBlockShaken(View::BlockView*)
{
    Play(BoardSound::SwapRefused);
}

void BoardSoundEmitter::PlayAfter(const Logic::Block* block, BoardSound sound)
{
    if (sound == BoardSound::None)
    {
        return;
    }
    View::BoardView* board = _gameView ? _gameView->Board.Get() : nullptr;
    View::BlockView* view = board != nullptr ? board->GetBlockView(block) : nullptr;
    // A block without a view or animator has no queue to wait for, but its sound must still be
    // heard.
    if (view == nullptr || !view->Animator)
    {
        Play(sound);
        return;
    }
    // The callback holds only the sound, and Play is static, so it does not depend on this emitter
    // still existing when the queue reaches it.
    view->Animator->Invoke([sound] { Play(sound); });
}

void BoardSoundEmitter::Play(BoardSound sound)
{
    if (AudioManager* audio = AudioManager::Instance())
    {
        audio->PlayBoardSound(sound);
    }
}

} // namespace Vantrel
