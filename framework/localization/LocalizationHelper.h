#pragma once

#include "framework/localization/LanguageCodes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrum
{

class LocalizationHelper
{
public:
    LocalizationHelper() = delete;

    // The stored form ("en_us", "de_de", ...; exact, case-sensitive) to its value; none for
    // anything else, the hyphenated file codes included.
    static std::optional<LanguageCodes> ToLanguageCode(std::string_view value);
    // The first of the user's languages (ISO 639 codes, most preferred first) that the game's
    // texts are written in: English, German, French, Italian or Polish; English when none is.
    static LanguageCodes FromPreferredLanguages(const std::vector<std::string>& languages);
};

} // namespace Kestrum
