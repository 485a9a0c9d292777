#pragma once

#include "logic/BoardEnums.h"

#include <cstdint>
#include <string>

namespace Vantrel::Gameplay::Logic
{

class Board;

struct Position
{
    std::int32_t X = 0;
    std::int32_t Y = 0;
    ELayerID Layer = ELayerID::Main;

    constexpr Position() = default;
    constexpr Position(std::int32_t x, std::int32_t y, ELayerID layer) : X(x), Y(y), Layer(layer) {}

    // Moved by `units` steps in one of the nine single directions; combined directions are an error.
    Position Translate(EDirection direction, int units) const
    {
        switch (direction)
        {
        case EDirection::DownLeft:
            return {X - units, Y + units, Layer};
        case EDirection::Down:
            return {X, Y + units, Layer};
        case EDirection::DownRight:
            return {X + units, Y + units, Layer};
        case EDirection::Left:
            return {X - units, Y, Layer};
        case EDirection::None:
            return *this;
        case EDirection::Right:
            return {X + units, Y, Layer};
        case EDirection::UpLeft:
            return {X - units, Y - units, Layer};
        case EDirection::Up:
            return {X, Y - units, Layer};
        case EDirection::UpRight:
            return {X + units, Y - units, Layer};
        default:
            ThrowCombinedDirection(direction);
        }
    }
    // Inside the board and not on an Unused cell; the layer is not looked at.
    bool IsValid(const Board& board) const;
    std::string ToString() const;

    [[noreturn]] static void ThrowCombinedDirection(EDirection direction);

    friend constexpr bool operator==(const Position&, const Position&) = default;
};

} // namespace Vantrel::Gameplay::Logic
