#pragma once

#include "framework/localization/LanguageCodes.h"

#include <array>

namespace Vantrel
{

// A language that the settings panel offers, with its name in its own language.
struct LanguageEntry
{
    Kestrum::LanguageCodes Code;
    const char* Name;
};

// The languages the player can choose, in the panel's order; each needs its language file.
inline constexpr std::array<LanguageEntry, 5> OFFERED_LANGUAGES{{
    {Kestrum::LanguageCodes::en_us, "English"},
    {Kestrum::LanguageCodes::de_de, "Deutsch"},
    {Kestrum::LanguageCodes::fr_fr, "Français"},
    {Kestrum::LanguageCodes::it_it, "Italiano"},
    {Kestrum::LanguageCodes::pl_pl, "Polski"},
}};

} // namespace Vantrel
