/*
 * Turns a stored language text into its enumeration value by a linear search through a fixed table
 * of six pairs.
 */
#include "framework/localization/LocalizationHelper.h"

#include <array>
#include <utility>

namespace Kestrum
{

std::optional<LanguageCodes> LocalizationHelper::ToLanguageCode(std::string_view value)
{
    static constexpr std::array<std::pair<std::string_view, LanguageCodes>, 6> STORED_CODES{{
        {"en_us", LanguageCodes::en_us},
        {"de_de", LanguageCodes::de_de},
        {"fr_fr", LanguageCodes::fr_fr},
        {"it_it", LanguageCodes::it_it},
        {"pl_pl", LanguageCodes::pl_pl},
        {"zh_cn", LanguageCodes::zh_cn},
    }};
    for (const auto& [text, code] : STORED_CODES)
    {
        // The whole text is compared, so "en_us" matches while "EN_US", "en-us" and an empty text
        // fall through to nullopt.
        if (text == value)
        {
            return code;
        }
    }
    return std::nullopt;
}

} // namespace Kestrum
