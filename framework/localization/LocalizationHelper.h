#pragma once

#include "framework/localization/LanguageCodes.h"

#include <optional>
#include <string_view>

namespace Kestrum
{

class LocalizationHelper
{
public:
    LocalizationHelper() = delete;

    // The stored form ("en_us", "de_de", ...; exact, case-sensitive) to its value; none for
    // anything else, the hyphenated file codes included.
    static std::optional<LanguageCodes> ToLanguageCode(std::string_view value);
};

} // namespace Kestrum
