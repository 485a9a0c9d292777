#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Vantrel::Tools
{

// Text from a file as a message quotes it: bytes outside printable ASCII (a NUL, a line break,
// broken UTF-8) written as \xHH, and cut short with "..." after `maxShown` bytes of the text.
std::string PrintableText(std::string_view text, std::size_t maxShown = std::string_view::npos);

} // namespace Vantrel::Tools
