/*
 * Turns text into a LanguageCodes value in two ways. A stored code must equal a table entry
 * exactly, case included, or the result is nullopt; a list of preferred languages gives the first
 * one supported, or en_us.
 */
#include "framework/localization/LocalizationHelper.h"

#include <algorithm>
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
        if (text == value)
        {
            return code;
        }
    }
    return std::nullopt;
}

LanguageCodes LocalizationHelper::FromPreferredLanguages(const std::vector<std::string>& languages)
{
    static constexpr std::array<std::pair<std::string_view, LanguageCodes>, 5> SPOKEN{{
        {"en", LanguageCodes::en_us},
        {"de", LanguageCodes::de_de},
        {"fr", LanguageCodes::fr_fr},
        {"it", LanguageCodes::it_it},
        {"pl", LanguageCodes::pl_pl},
    }};
    // The caller's order decides, not the table's: {"zh", "FR", "de"} gives fr_fr, as "zh" has no
    // entry.
    for (const std::string& language : languages)
    {
        for (const auto& [code, value] : SPOKEN)
        {
            // The size test keeps std::equal within language and rejects "en-US". OR with 0x20
            // lowers ASCII capitals: 'F' (0x46) becomes 'f' (0x66).
            if (language.size() == code.size() && std::equal(code.begin(), code.end(), language.begin(),
                                                             [](char a, char b) { return a == (b | 0x20); }))
            {
                return value;
            }
        }
    }
    return LanguageCodes::en_us;
}

} // namespace Kestrum
