#pragma once

#include "logic/GameplayConsts.h"
#include "logic/Position.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

struct BlockDefinition;
struct BlockSheetDefinition;
class Board;
class IRandom;

// The refills of one gravity state, drawn before anything falls so that none of them completes a
// chain where it comes to rest. The settled board is foreseen column by column: the movable blocks
// of each run of open cells fall to its floor in their order, and a spawner above the run fills
// the cells left above them, the first refill lowest. Each refill is then drawn from the sheet
// entries whose colour makes no line of three with what will stand around it, in proportion to
// their weights. Slides under holes and into pits are not foreseen: a refill that comes to rest
// elsewhere than planned may still match.
class RefillPlan
{
public:
    // `spawners` in the order in which the gravity state refills them.
    void Draw(const Board& board, const std::vector<Position>& spawners, const BlockSheetDefinition& sheet,
              IRandom& random);
    // The next planned refill of spawner `index`; nullptr when it has none (left).
    const BlockDefinition* Next(std::size_t index);
    void Clear();

private:
    // Whether a block of `key` at (x, y) would make a line of three with the foreseen board.
    bool Completes(int key, int x, int y) const;
    int KeyAt(int x, int y) const;
    const BlockDefinition* DrawFor(const BlockSheetDefinition& sheet, IRandom& random, int x, int y) const;

    // The foreseen chain key of every cell (Board::NO_CHAIN for none), as Board keeps its own.
    std::array<int, GameplayConsts::CELL_COUNT> _keys{};
    // Per spawner: the cells its refills come to rest in, lowest first, then what is drawn for them.
    std::vector<std::vector<Position>> _cells;
    std::vector<std::vector<const BlockDefinition*>> _planned;
    std::vector<std::size_t> _taken;
};

} // namespace Vantrel::Gameplay::Logic
