/*
 * Carries changes of a level as plain records from the code that makes them to the listeners.
 * Records derived from IBoardEvent can be handled without knowing their kind, since Invoke picks
 * the event to raise; the others have no Invoke and go to an event directly. Blocks are held by
 * raw pointers that the records do not own, so a record makes sense only for the board whose
 * blocks it names.
 */
#pragma once

#include "logic/AbilityEnums.h"
#include "logic/Block.h"

#include <vector>

namespace Vantrel::Gameplay::Logic
{

class Board;

// A board change record; Invoke raises the matching event of the board's level.
struct IBoardEvent
{
    virtual ~IBoardEvent() = default;
    virtual void Invoke(Board& board) const = 0;
};

struct BlockSpawnedEvent final : IBoardEvent
{
    Block* Spawned = nullptr;

    BlockSpawnedEvent() = default;
    explicit BlockSpawnedEvent(Block* spawned) : Spawned(spawned) {}
    void Invoke(Board& board) const override;
};

// Doubles as the entry of DeathManager's queue, so it exists before the removal is applied.
struct BlockRemovedEvent final : IBoardEvent
{
    Block* Removed = nullptr;
    Block* RemovedBy = nullptr;
    EAbilityTrigger AbilityTrigger = EAbilityTrigger::None;
    EAbilityType AbilityType = EAbilityType::None;
    // Already multiplied by the combo multiplier when the removal was queued; a later combo change
    // does not alter it.
    int Score = 0;

    BlockRemovedEvent() = default;
    BlockRemovedEvent(Block* removed, Block* removedBy, EAbilityTrigger trigger, EAbilityType type, int score)
        : Removed(removed), RemovedBy(removedBy), AbilityTrigger(trigger), AbilityType(type), Score(score)
    {
    }
    void Invoke(Board& board) const override;
};

struct BlockMovedEvent final : IBoardEvent
{
    // The type is qualified because the member of the same name hides it inside this struct.
    Logic::Block* Block = nullptr;
    Position From;

    BlockMovedEvent() = default;
    BlockMovedEvent(Logic::Block* block, Position from) : Block(block), From(from) {}
    void Invoke(Board& board) const override;
};

struct BlocksSwappedEvent final : IBoardEvent
{
    Block* BlockA = nullptr;
    Block* BlockB = nullptr;

    BlocksSwappedEvent() = default;
    BlocksSwappedEvent(Block* a, Block* b) : BlockA(a), BlockB(b) {}
    void Invoke(Board& board) const override;
};

struct BlockTransformedEvent final : IBoardEvent
{
    Block* Transformed = nullptr;
    const BlockDefinition* OldDefinition = nullptr;
    std::vector<Block*> From;

    BlockTransformedEvent() = default;
    BlockTransformedEvent(Block* transformed, const BlockDefinition* oldDefinition, std::vector<Block*> from)
        : Transformed(transformed), OldDefinition(oldDefinition), From(std::move(from))
    {
    }
    void Invoke(Board& board) const override;
};

struct BlocksMatchedEvent final : IBoardEvent
{
    Block* BlockA = nullptr;
    Block* BlockB = nullptr;

    BlocksMatchedEvent() = default;
    BlocksMatchedEvent(Block* a, Block* b) : BlockA(a), BlockB(b) {}
    void Invoke(Board& board) const override;
};

struct LineRemovalEvent
{
    Block* Source = nullptr;
    // None is the centre bit (16), not zero. A whole line combines two flags: Vertical 130 = Up
    // 128 + Down 2.
    EDirection Direction = EDirection::None;
};

struct RectRemovalEvent
{
    Block* Source = nullptr;
    int Radius = 0;
};

// One block moved by a shuffle of a board without possible moves.
struct ShuffledBlock
{
    Block* Moved = nullptr;
    Position From;
    Position To;
};

struct BoardShuffledEvent
{
    std::vector<ShuffledBlock> Moves;
};

// A victory turning its moves left into score: MovesLeft x PointsPerMove = Points.
struct MovesLeftBonusEvent
{
    int MovesLeft = 0;
    int PointsPerMove = 0;
    // Held at the integer range, so with huge factors it is less than their product.
    int Points = 0;
};

} // namespace Vantrel::Gameplay::Logic
