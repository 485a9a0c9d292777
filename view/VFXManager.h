#pragma once

#include "engine/core/Handle.h"
#include "logic/BoardEvents.h"
#include "view/AGameView.h"
#include "view/ParallelAnimator.h"
#include "view/ParticleVFXPool.h"

#include <memory>

namespace Vantrel::Gameplay::Logic
{
class GameInstance;
}

namespace Vantrel::Gameplay::View
{

class GameInstanceView;

// Plays a particle effect where a block leaves the board (removed, or merged into a new special
// block), chosen by the block's type and tinted with its group's colour. Every effect of the
// level runs in one parallel animator that does not hold the level: blocks fall while effects burst.
class VFXManager : public AGameView
{
public:
    VFXManager() = default;
    VFXManager(const VFXManager& other);

    // Effect pools (editor links); a missing one gives no effect for its types.
    Engine::Handle<ParticleVFXPool> DefaultVFX;
    Engine::Handle<ParticleVFXPool> RectBombVFX;
    Engine::Handle<ParticleVFXPool> ChocolateVFX;
    Engine::Handle<ParticleVFXPool> BubbleVFX;
    Engine::Handle<ParticleVFXPool> ColorCandyVFX;
    Engine::Handle<ParticleVFXPool> CrossBombVFX;
    Engine::Handle<ParticleVFXPool> FirecrackerVFX;
    Engine::Handle<ParticleVFXPool> LineVFX;
    // Not used by any flow.
    Engine::Handle<ParticleVFXPool> CollectStartedVFX;
    Engine::Handle<ParticleVFXPool> CollectEndedVFX;

    const std::shared_ptr<ParallelAnimator>& Animator() const { return _animator; }
    void SetAnimator(std::shared_ptr<ParallelAnimator> animator) { _animator = std::move(animator); }

    // Called by the game view after the board view's initialisation.
    void Initialize(GameInstanceView& gameView, Logic::GameInstance& game);

    void OnRemoveBlockHandler(Logic::BlockRemovedEvent evt);
    void OnTransformBlockHandler(const Logic::BlockTransformedEvent& evt);
    void HandleBlockVFX(const Logic::Block& block);
    void HandleBlockRemoval(const Logic::Block& block, ParticleVFXPool* pool);
    ParticleVFXPool* GetVFX(Logic::EBlockType type) const;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    GameInstanceView* _gameView = nullptr;
    Logic::GameInstance* _game = nullptr;
    std::shared_ptr<ParallelAnimator> _animator;
};

// The removal effect of a plain block, for effect set-ups that adapt to the block; Setup leaves
// the system as it is and no flow uses the class.
class DefaultBlockRemovalVFX
{
public:
    Engine::Handle<Engine::ParticleSystem> System;

    void Setup(const Logic::BlockDefinition&) {}
};

} // namespace Vantrel::Gameplay::View
