#pragma once

#include <cstddef>

namespace Vantrel::Gameplay::Logic
{

struct GameplayConsts
{
    static constexpr int WIDTH = 10;
    static constexpr int HEIGHT = 10;
    static constexpr std::size_t CELL_COUNT = static_cast<std::size_t>(WIDTH) * HEIGHT;

    // Resolution passes of one turn (the combo multiplier) after which refills are drawn so that
    // none completes a chain where it comes to rest. No real level comes near: over 6000 bot runs
    // of every bundled level the longest cascade took 24 passes, and 47 on a full board of four
    // equal colours; only a sheet of three colours or of one dominant colour goes on (beyond 140
    // passes), a board that plays itself.
    static constexpr int MAX_FREE_CASCADE_PASSES = 100;
    // The turn's resolution ends here whatever the board holds (a chain left over is resolved in
    // the next turn): refills that still match, where the layout's holes defeat the refill plan,
    // cannot make a cascade endless.
    static constexpr int MAX_CASCADE_PASSES = 2 * MAX_FREE_CASCADE_PASSES;

    // Index of a cell inside the board in flat per-cell arrays, column by column.
    static constexpr std::size_t CellIndex(int x, int y)
    {
        return static_cast<std::size_t>(x) * HEIGHT + static_cast<std::size_t>(y);
    }
};

} // namespace Vantrel::Gameplay::Logic
