#pragma once

#include "view/AAnimator.h"

namespace Vantrel::Gameplay::View
{

// Runs all its items together; finished when the last of them has finished.
class ParallelAnimator : public AAnimator
{
public:
    using AAnimator::AAnimator;

protected:
    void OnStart() override {}
    AnimProgress OnUpdate(float deltaTime) override;
    void OnEnd() override {}
};

} // namespace Vantrel::Gameplay::View
