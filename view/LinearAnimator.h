#pragma once

#include "view/AAnimator.h"

namespace Vantrel::Gameplay::View
{

// Runs its items one after another; time an item leaves unused in a frame goes to the next.
class LinearAnimator : public AAnimator
{
public:
    using AAnimator::AAnimator;

protected:
    void OnStart() override {}
    AnimProgress OnUpdate(float deltaTime) override;
    void OnEnd() override {}

private:
    std::shared_ptr<IAnimation> _current;
};

} // namespace Vantrel::Gameplay::View
