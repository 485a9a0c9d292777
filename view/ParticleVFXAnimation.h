#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "logic/BoardEnums.h"
#include "view/AAnimation.h"
#include "view/IAnimatedBlockView.h"

#include <type_traits>
#include <utility>

namespace Vantrel::Gameplay::View
{

// Plays one pooled particle effect at a block view and gives it back when its particle
// system has stopped. TPool is a component pool of effects (GetPooledItem, Return) whose
// elements carry a `ParticleSystem` handle (SetStartColor, IsPlaying); the effect is expected
// to start playing when it is activated. A block view or pool that is gone when the item
// starts, or an effect without a particle system, finishes at once.
template <typename TPool> class ParticleVFXAnimation final : public AAnimation
{
    using TEffect = std::remove_pointer_t<decltype(std::declval<TPool&>().GetPooledItem())>;

public:
    ParticleVFXAnimation(TPool& pool, IAnimatedBlockView& blockView, bool setParent)
        : _pool(&pool), _blockView(&blockView), _blockTransform(blockView.ViewTransform()),
          _setParent(setParent)
    {
    }

protected:
    void OnStart() override
    {
        Engine::Transform* viewTransform = _blockTransform.Get();
        TPool* pool = _pool.Get();
        if (viewTransform == nullptr || pool == nullptr)
        {
            return;
        }
        TEffect* instance = pool->GetPooledItem();
        if (instance == nullptr)
        {
            return;
        }
        _instance = instance;
        Engine::Transform* transform = instance->GetTransform();
        if (_setParent)
        {
            transform->SetParent(viewTransform, false);
            transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
        else
        {
            transform->SetPosition(viewTransform->Position());
        }
        if (auto* particles = instance->ParticleSystem.Get())
        {
            const Logic::Color tint = Logic::EBlockGroupExt::ToColor(_blockView->BlockGroup());
            particles->SetStartColor(Engine::Color{tint.R, tint.G, tint.B, tint.A});
            // Debris stays on the board: nothing of it over the frame or the bars around.
            particles->ClipArea = _blockView->EffectArea();
        }
    }

    AnimProgress OnUpdate(float deltaTime) override
    {
        TEffect* instance = _instance.Get();
        const auto* particles = instance != nullptr ? instance->ParticleSystem.Get() : nullptr;
        const bool playing = particles != nullptr && particles->IsPlaying();
        return {!playing, playing ? deltaTime : 0.0f};
    }

    void OnEnd() override
    {
        TEffect* instance = _instance.Get();
        TPool* pool = _pool.Get();
        if (instance != nullptr && pool != nullptr)
        {
            pool->Return(instance);
        }
        _instance.Reset();
    }

private:
    Engine::Handle<TPool> _pool;
    IAnimatedBlockView* _blockView; // used only while _blockTransform reads present
    Engine::Handle<Engine::Transform> _blockTransform;
    bool _setParent;
    Engine::Handle<TEffect> _instance;
};

} // namespace Vantrel::Gameplay::View
