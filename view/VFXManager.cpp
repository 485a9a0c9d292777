/*
 * Turns the level's block removals and merges into particle effects. Initialize creates the shared
 * animator and binds both event handlers; each handler hands its blocks to HandleBlockVFX, which
 * picks a pool by block type and passes it to HandleBlockRemoval. That method looks up the block's
 * view on the board and queues the effect there, so it depends on the view still being registered
 * when the event arrives.
 */
#include "view/VFXManager.h"

#include "logic/Block.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "view/BlockView.h"
#include "view/BoardView.h"
#include "view/GameInstanceView.h"

namespace Vantrel::Gameplay::View
{

// Copies the pool links only. The game view, the level and the animator stay null, so a copy plays
// nothing until its own Initialize.
VFXManager::VFXManager(const VFXManager& other)
    : AGameView(other), DefaultVFX(other.DefaultVFX), RectBombVFX(other.RectBombVFX),
      ChocolateVFX(other.ChocolateVFX), BubbleVFX(other.BubbleVFX), ColorCandyVFX(other.ColorCandyVFX),
      CrossBombVFX(other.CrossBombVFX), FirecrackerVFX(other.FirecrackerVFX), LineVFX(other.LineVFX),
      CollectStartedVFX(other.CollectStartedVFX), CollectEndedVFX(other.CollectEndedVFX)
{
}

void VFXManager::OnCloned(const Engine::CloneMap& map)
{
    // The copied handles still name the source's pools until they are mapped here. A new pool link
    // belongs both in this list and in the copy constructor.
    for (Engine::Handle<ParticleVFXPool>* pool :
         {&DefaultVFX, &RectBombVFX, &ChocolateVFX, &BubbleVFX, &ColorCandyVFX, &CrossBombVFX,
          &FirecrackerVFX, &LineVFX, &CollectStartedVFX, &CollectEndedVFX})
    {
        *pool = map.Map(*pool);
    }
}

void VFXManager::Initialize(GameInstanceView& gameView, Logic::GameInstance& game)
{
    // BlockingAnimations must already exist, as it is dereferenced below.
    _gameView = &gameView;
    _game = &game;
    // Effects play over the board without holding the level: blocks fall while they burst.
    _animator = MakeAnimation<ParallelAnimator>(*gameView.BlockingAnimations, false, nullptr);
    _binder.Bind(game.Events->OnRemoveBlock, this, &VFXManager::OnRemoveBlockHandler);
    _binder.Bind(game.Events->OnTransformBlock, this, &VFXManager::OnTransformBlockHandler);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the board event's handler signature
void VFXManager::OnRemoveBlockHandler(Logic::BlockRemovedEvent evt)
{
    HandleBlockVFX(*evt.Removed);
}

void VFXManager::OnTransformBlockHandler(const Logic::BlockTransformedEvent& evt)
{
    // Each merged block gets its own effect by its own type: three source blocks queue three
    // effects.
    for (const Logic::Block* block : evt.From)
    {
        HandleBlockVFX(*block);
    }
}

void VFXManager::HandleBlockVFX(const Logic::Block& block)
{
    HandleBlockRemoval(block, GetVFX(block.Definition()->BlockType));
}

void VFXManager::HandleBlockRemoval(const Logic::Block& block, ParticleVFXPool* pool)
{
    BoardView* board = _gameView != nullptr ? _gameView->Board.Get() : nullptr;
    BlockView* view = board != nullptr ? board->GetBlockView(&block) : nullptr;
    if (view == nullptr || !_animator)
    {
        return;
    }
    _animator->ParticleVFX(*view, pool, false);
}

ParticleVFXPool* VFXManager::GetVFX(Logic::EBlockType type) const
{
    using Logic::EBlockType;
    // An unset link gives null here and does not fall back to DefaultVFX, which serves only the
    // types not listed.
    switch (type)
    {
    case EBlockType::VerticalBomb:
    case EBlockType::HorizontalBomb:
        return LineVFX.Get();
    case EBlockType::CrossBomb:
        return CrossBombVFX.Get();
    case EBlockType::RectBomb:
        return RectBombVFX.Get();
    case EBlockType::Firecracker:
        return FirecrackerVFX.Get();
    case EBlockType::ColorCandy:
        return ColorCandyVFX.Get();
    case EBlockType::Bubble:
        return BubbleVFX.Get();
    case EBlockType::Chocolate:
    case EBlockType::ChocolateLogo:
        return ChocolateVFX.Get();
    default:
        return DefaultVFX.Get();
    }
}

} // namespace Vantrel::Gameplay::View
