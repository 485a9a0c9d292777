#pragma once

#include "view/EAnimationState.h"
#include "view/IAnimation.h"

namespace Vantrel::Gameplay::View
{

// A leaf item with a start, steps and an end; used once.
class AAnimation : public IAnimation
{
public:
    // Starts at the first step; stepping it after it finished throws std::logic_error.
    AnimProgress Update(float deltaTime) override;
    EAnimationState State() const { return _state; }

protected:
    virtual void OnStart() = 0;
    virtual AnimProgress OnUpdate(float deltaTime) = 0;
    virtual void OnEnd() = 0;

private:
    EAnimationState _state = EAnimationState::Pending;
};

} // namespace Vantrel::Gameplay::View
