#pragma once

#include "logic/BlockDefinition.h"
#include "logic/Position.h"

#include <string>

namespace Vantrel::Gameplay::Logic
{

// One piece on the board. Blocks are owned by their board; the storage of a removed block is
// used again two player turns after its removal (Board::ReleaseRemovedBlocks), and a board
// copied over (Board::CopyFrom) uses the storage of all its old blocks again.
class Block
{
public:
    Block(int id, const BlockDefinition* definition) : ID(id), _definition(definition) {}

    int ID;
    EBlockState State = EBlockState::OnBoard;

    const Logic::Position& Position() const { return _position; }
    const BlockDefinition* Definition() const { return _definition; }
    bool IsActive() const { return State == EBlockState::OnBoard; }
    bool IsRemoved() const { return State == EBlockState::Removed; }
    std::string ToString() const;

private:
    // Where a block stands and what it is feed the board's cached chain keys, so they change
    // only through the board's primitives: the layer's slot operations and Board::Transform.
    friend class Board;
    friend class Layer;
    Logic::Position _position;
    const BlockDefinition* _definition;
    // The neighbours in its layer's list of placed blocks (Layer keeps the list).
    Block* _previous = nullptr;
    Block* _next = nullptr;
    // Membership of the board's moved-recently and immune sets, for constant-time tests.
    bool _movedRecently = false;
    bool _immune = false;
    // Whether it lost a stage in the current removal pass (Board::Apply).
    bool _lostStage = false;
};

} // namespace Vantrel::Gameplay::Logic
