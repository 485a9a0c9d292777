#pragma once

#include "engine/core/Math.h"
#include "logic/BoardEnums.h"
#include "view/EAnimationType.h"

#include <optional>

namespace Engine
{
class Transform;
}

namespace Vantrel::Gameplay::View
{

class ICellLockBoard;

// What the animation items need of a block view (the board's block view implements it).
class IAnimatedBlockView
{
public:
    virtual ~IAnimatedBlockView() = default;
    // The board view the block view belongs to; nullptr before it is initialised.
    virtual ICellLockBoard* LockBoard() = 0;
    // Shows the sprite of the block's current definition.
    virtual void RefreshSprite() = 0;
    // Starts a one-shot animation through the view's engine animator driver.
    virtual void SetAnimation(EAnimationType type, int variant) = 0;
    // The view's engine transform (effects are placed at it); nullptr when it has none.
    virtual Engine::Transform* ViewTransform() = 0;
    // The group of the shown block's definition (effects are tinted with its colour).
    virtual Logic::EBlockGroup BlockGroup() const = 0;
    // The world area the block's effects are drawn in (the board's); none: anywhere.
    virtual std::optional<Engine::Rect> EffectArea() const { return std::nullopt; }
};

} // namespace Vantrel::Gameplay::View
