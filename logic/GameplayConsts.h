#pragma once

namespace Vantrel::Gameplay::Logic
{

struct GameplayConsts
{
    static constexpr int WIDTH = 10;
    static constexpr int HEIGHT = 10;
};

} // namespace Vantrel::Gameplay::Logic
