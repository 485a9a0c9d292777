#pragma once

#include <string>
#include <string_view>

namespace Kestrum
{

// The key's text in the current language, or `fallback` where the language has none (no
// warning): for the texts the game states in one language and the language files translate.
std::string LocalizedOr(std::string_view key, std::string_view fallback);

} // namespace Kestrum
