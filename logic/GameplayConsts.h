#pragma once

#include <cstddef>

namespace Vantrel::Gameplay::Logic
{

struct GameplayConsts
{
    static constexpr int WIDTH = 10;
    static constexpr int HEIGHT = 10;
    static constexpr std::size_t CELL_COUNT = static_cast<std::size_t>(WIDTH) * HEIGHT;
};

} // namespace Vantrel::Gameplay::Logic
