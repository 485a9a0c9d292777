/*
 * Maps language codes to their names; the switch has no default, so compilers can warn about an
 * enumerator without a case.
 */
#include "framework/localization/LanguageCodes.h"

namespace Kestrum
{

std::string ToString(LanguageCodes code)
{
    switch (code)
    {
    case LanguageCodes::en_us:
        return "en_us";
    case LanguageCodes::de_de:
        return "de_de";
    case LanguageCodes::fr_fr:
        return "fr_fr";
    case LanguageCodes::it_it:
        return "it_it";
    case LanguageCodes::pl_pl:
        return "pl_pl";
    case LanguageCodes::zh_cn:
        return "zh_cn";
    }
    // A cast value such as 9 ends here and gives "9".
    return std::to_string(static_cast<int>(code));
}

} // namespace Kestrum
