#include "logic/Position.h"

#include "logic/Board.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Vantrel::Gameplay::Logic
{

Position Position::Translate(EDirection direction, int units) const
{
    int dx = 0, dy = 0;
    switch (direction)
    {
    case EDirection::DownLeft:
        dx = -1, dy = 1;
        break;
    case EDirection::Down:
        dy = 1;
        break;
    case EDirection::DownRight:
        dx = 1, dy = 1;
        break;
    case EDirection::Left:
        dx = -1;
        break;
    case EDirection::None:
        break;
    case EDirection::Right:
        dx = 1;
        break;
    case EDirection::UpLeft:
        dx = -1, dy = -1;
        break;
    case EDirection::Up:
        dy = -1;
        break;
    case EDirection::UpRight:
        dx = 1, dy = -1;
        break;
    default:
        throw std::invalid_argument("Translate needs a single direction, got " +
                                    std::string(Logic::ToString(direction)));
    }
    return {X + dx * units, Y + dy * units, Layer};
}

bool Position::IsValid(const Board& board) const
{
    return X >= 0 && X < board.Width && Y >= 0 && Y < board.Height &&
           board.GetCellType(X, Y) != ECellType::Unused;
}

std::string Position::ToString() const
{
    return fmt::format("[X: {0}, Y: {1}, Layer: {2}]", X, Y, Logic::ToString(Layer));
}

} // namespace Vantrel::Gameplay::Logic
