/*
 * Formats a block as one line of text, writing null for the definition when the block has none.
 */
#include "logic/Block.h"

#include <fmt/format.h>

namespace Vantrel::Gameplay::Logic
{

std::string Block::ToString() const
{
    return fmt::format("[ID: {0}, Position: {1}, Definition: {2}, State: {3}]", ID, _position.ToString(),
                       _definition ? _definition->ToString() : std::string("null"), Logic::ToString(State));
}

} // namespace Vantrel::Gameplay::Logic
