#pragma once

#include "logic/EBoosterType.h"
#include "logic/Position.h"

namespace Vantrel::Gameplay::Logic
{

class GameInstance;
class ResolveChainsGameState;

// What the player's gestures mean right now. Each call answers whether the gesture was taken.
// Positions are taken by value: a caller may pass a block's own position, which the gesture moves.
class ATurnInput
{
public:
    explicit ATurnInput(GameInstance& game);
    virtual ~ATurnInput() = default;

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Takes the state of the same input of another level (a selection made, for instance).
    virtual void CopyFrom(const ATurnInput& /*other*/) {}
    virtual bool Tap(Position position) = 0;
    virtual bool DoubleTap(Position position) = 0;
    virtual bool Match(Position fromPosition, EDirection direction) = 0;

    GameInstance& Game;

protected:
    ResolveChainsGameState& _resolveState;
};

// A booster's input. A gesture that would change nothing on the board is refused: no move
// is spent, OnBoosterUsed is not raised and the booster stays armed.
class ABoosterTurnInput : public ATurnInput
{
public:
    ABoosterTurnInput(GameInstance& game, EBoosterType boosterType)
        : ATurnInput(game), BoosterType(boosterType)
    {
    }

    bool DoubleTap(Position) override { return false; }
    bool Match(Position, EDirection) override { return false; }
    void ReportBoosterUsed();

    const EBoosterType BoosterType;
};

// Drag a block onto a neighbour to swap; double-tap a special block to set it off.
class DefaultTurnInput final : public ATurnInput
{
public:
    explicit DefaultTurnInput(GameInstance& game) : ATurnInput(game) {}

    bool Tap(Position) override { return false; }
    bool DoubleTap(Position position) override;
    bool Match(Position fromPosition, EDirection direction) override;
};

// Strikes the cover of a cell, or its block; a strike that would change nothing is not taken.
class BoosterHammerTurnInput final : public ABoosterTurnInput
{
public:
    explicit BoosterHammerTurnInput(GameInstance& game) : ABoosterTurnInput(game, EBoosterType::Hammer) {}
    bool Tap(Position position) override;
};

// Swaps any two blocks that the ordinary swap could move, tapped one after the other; they
// need not be neighbours nor make a chain.
class BlockSwapTurnInput final : public ABoosterTurnInput
{
public:
    explicit BlockSwapTurnInput(GameInstance& game) : ABoosterTurnInput(game, EBoosterType::BlockSwap) {}
    void OnDisable() override { m_FirstSelected = false; }
    void CopyFrom(const ATurnInput& other) override;
    bool Tap(Position position) override;

    bool m_FirstSelected = false;
    Position m_FirstPosition;
};

// Turns the tapped block into a given kind (spike bomb set off at once, or colour candy).
// Droppables are refused, and so is the colour candy on a colour candy.
class TransformBlockTurnInput final : public ABoosterTurnInput
{
public:
    TransformBlockTurnInput(GameInstance& game, EBoosterType boosterType,
                            const Logic::BlockDefinition* definition, bool autoRemove)
        : ABoosterTurnInput(game, boosterType), BlockDefinition(definition), AutoRemove(autoRemove)
    {
    }
    bool Tap(Position position) override;

    const Logic::BlockDefinition* BlockDefinition;
    const bool AutoRemove;
};

} // namespace Vantrel::Gameplay::Logic
