#pragma once

#include <cstddef>

namespace Vantrel::Gameplay::Logic
{

struct GameplayConsts
{
    static constexpr int WIDTH = 10;
    static constexpr int HEIGHT = 10;
    static constexpr std::size_t CELL_COUNT = static_cast<std::size_t>(WIDTH) * HEIGHT;

    // Index of a cell inside the board in flat per-cell arrays, column by column.
    static constexpr std::size_t CellIndex(int x, int y)
    {
        return static_cast<std::size_t>(x) * HEIGHT + static_cast<std::size_t>(y);
    }
};

} // namespace Vantrel::Gameplay::Logic
