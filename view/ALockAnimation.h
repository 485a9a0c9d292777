#pragma once

#include "logic/Position.h"
#include "view/AAnimation.h"

namespace Vantrel::Gameplay::View
{

class IAnimatedBlockView;
class ICellLockBoard;

// A leaf that works on the cell locks of the block view's board.
class ALockAnimation : public AAnimation
{
public:
    ALockAnimation(IAnimatedBlockView& blockView, const Logic::Position& position)
        : BlockView(&blockView), Position(position)
    {
    }

    IAnimatedBlockView* BlockView;
    Logic::Position Position;

protected:
    // The board of BlockView; a view without one throws std::logic_error.
    ICellLockBoard& Board() const;
};

// Queues a claim on the cell when it starts and finishes (using no time) once the claim is
// the oldest one for the cell.
class RequestLockAnimation final : public ALockAnimation
{
public:
    using ALockAnimation::ALockAnimation;

protected:
    void OnStart() override;
    AnimProgress OnUpdate(float deltaTime) override;
    void OnEnd() override {}
};

// Releases the view's claim on the cell, so that the next claim is granted.
class ReleaseLockAnimation final : public ALockAnimation
{
public:
    using ALockAnimation::ALockAnimation;

protected:
    void OnStart() override {}
    AnimProgress OnUpdate(float deltaTime) override;
    void OnEnd() override {}
};

} // namespace Vantrel::Gameplay::View
