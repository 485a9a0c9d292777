#pragma once

#include "framework/localization/LanguageCodes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Kestrum
{

// Whole numbers as each language writes them, in one form whatever their size: digits in groups
// of three from the right, separated by "," in English and Chinese, "." in German and Italian,
// a no-break space (U+00A0) in French and Polish ("1,000", "13,000"; "1.000"); a minus in front.
std::string FormatNumber(std::int64_t value, LanguageCodes language);
// In the current language (English before one is set).
std::string LocalizedNumber(std::int64_t value);

// The form a count takes in the language, counting from 0 in the order of the language's rule:
// English, German, Italian: 1 | any other; French: 0 and 1 | any other; Polish: 1 | 2-4, 22-24,
// 32-34 ... (not 12-14) | any other; Chinese: one form.
int PluralForm(LanguageCodes language, std::int64_t count);

// A counted text: its forms separated by '|' ("{0} coin|{0} coins"), the one the count takes
// (the last one where the text has fewer), with "{0}" replaced by the count as LocalizedNumber
// writes it. The text is the key's in the current language, or `fallback` (English forms) where
// the language has none.
std::string LocalizedCount(std::string_view key, std::int64_t count, std::string_view fallback);

} // namespace Kestrum
