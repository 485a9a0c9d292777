#pragma once

#include "logic/BlockDefinition.h"
#include "logic/Position.h"

#include <string>

namespace Vantrel::Gameplay::Logic
{

// One piece on the board. Blocks are owned by their board; the storage of a removed block is
// used again two player turns after its removal (Board::ReleaseRemovedBlocks).
class Block
{
public:
    Block(int id, const BlockDefinition* definition) : ID(id), Definition(definition) {}

    int ID;
    Logic::Position Position;
    const BlockDefinition* Definition;
    EBlockState State = EBlockState::OnBoard;

    bool IsActive() const { return State == EBlockState::OnBoard; }
    bool IsRemoved() const { return State == EBlockState::Removed; }
    std::string ToString() const;

private:
    friend class Board;
    friend class GravityGameState;
    // Membership of the board's moved-recently and immune sets and of gravity's slide
    // candidates, for constant-time tests.
    bool _movedRecently = false;
    bool _immune = false;
    bool _hasMomentum = false;
};

} // namespace Vantrel::Gameplay::Logic
