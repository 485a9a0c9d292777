#pragma once

#include <string>

namespace Kestrum
{

enum class LanguageCodes : int
{
    en_us = 0,
    de_de = 1,
    fr_fr = 2,
    it_it = 3,
    pl_pl = 4,
    zh_cn = 5
};

// The value's name ("de_de"); the number as text for a value outside the enumeration.
std::string ToString(LanguageCodes code);

} // namespace Kestrum
