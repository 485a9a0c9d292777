/*
 * Removes a scene object as one step of an animation sequence. The target is held by a handle, so
 * the step still finishes when the object has already gone.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "view/IAnimation.h"

namespace Vantrel::Gameplay::View
{

// Destroys a scene object (if it still exists); instant.
class DestroyAnimation final : public IAnimation
{
public:
    explicit DestroyAnimation(Engine::GameObject& target) : Target(&target) {}

    AnimProgress Update(float) override
    {
        if (Engine::GameObject* target = Target.Get())
        {
            Engine::GameObject::Destroy(target);
        }
        // Finished, with no time used.
        return {true, 0.0f};
    }

    Engine::Handle<Engine::GameObject> Target;
};

} // namespace Vantrel::Gameplay::View
