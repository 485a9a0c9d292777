#pragma once

#include "view/IAnimatedBlockView.h"
#include "view/IAnimation.h"

namespace Vantrel::Gameplay::View
{

// Makes the block view show its block's current sprite; instant.
class RefreshSpriteAnimation final : public IAnimation
{
public:
    explicit RefreshSpriteAnimation(IAnimatedBlockView& target) : Target(&target) {}

    AnimProgress Update(float) override
    {
        Target->RefreshSprite();
        return {true, 0.0f};
    }

    IAnimatedBlockView* Target;
};

} // namespace Vantrel::Gameplay::View
