#pragma once

#include <string_view>

namespace Vantrel::Tools
{

// Whether a path written in a data file ("art/blocks/red.svg") names something inside the
// folder it is relative to: not empty, not absolute, '/' separators only, and never climbing
// above its start ("a/../b" stays inside, "a/../../b" does not).
bool IsContainedRelativePath(std::string_view path);

} // namespace Vantrel::Tools
