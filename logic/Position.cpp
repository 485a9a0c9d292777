/*
 * Checks a position against the board and formats positions and errors as text.
 */
#include "logic/Position.h"

#include "logic/Board.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Vantrel::Gameplay::Logic
{

void Position::ThrowCombinedDirection(EDirection direction)
{
    throw std::invalid_argument("Translate needs a single direction, got " +
                                std::string(Logic::ToString(direction)));
}

bool Position::IsValid(const Board& board) const
{
    // The bounds come first, so GetCellType is asked only about cells on the board; with Width 5,
    // X may be 0 to 4.
    return X >= 0 && X < board.Width && Y >= 0 && Y < board.Height &&
           board.GetCellType(X, Y) != ECellType::Unused;
}

std::string Position::ToString() const
{
    return fmt::format("[X: {0}, Y: {1}, Layer: {2}]", X, Y, Logic::ToString(Layer));
}

} // namespace Vantrel::Gameplay::Logic
