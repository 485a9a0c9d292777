/*
 * Writes whole numbers and counted phrases from fixed per-language rules, without the C++ locale.
 * LocalizedCount takes its text from the shared LocalizationManager or the fallback, cuts it at
 * the bars, lets PluralForm pick a piece and inserts the digits from FormatNumber. FormatNumber
 * and PluralForm depend on their arguments alone, while LocalizedNumber and LocalizedCount read
 * the current language at each call.
 */
#include "framework/localization/LocalizedNumbers.h"

#include "framework/localization/LocalizationManager.h"

#include <algorithm>
#include <vector>

namespace Kestrum
{

namespace
{

std::string_view GroupSeparator(LanguageCodes language)
{
    switch (language)
    {
    case LanguageCodes::de_de:
    case LanguageCodes::it_it:
        return ".";
    case LanguageCodes::fr_fr:
    case LanguageCodes::pl_pl:
        return "\u00A0";
    case LanguageCodes::en_us:
    case LanguageCodes::zh_cn:
        break;
    }
    return ",";
}

LanguageCodes CurrentLanguage()
{
    return LocalizationManager::Instance().CurrentLanguage().value_or(LanguageCodes::en_us);
}

std::string ReplaceCount(std::string_view form, const std::string& number)
{
    std::string text;
    for (std::size_t at = 0;;)
    {
        const std::size_t mark = form.find("{0}", at);
        // Without a further mark, npos - at is at least the length left, so substr takes the whole
        // tail.
        text.append(form.substr(at, mark - at));
        if (mark == std::string_view::npos)
        {
            return text;
        }
        text += number;
        at = mark + 3;
    }
}

} // namespace

std::string FormatNumber(std::int64_t value, LanguageCodes language)
{
    // The magnitude as unsigned, so that the lowest value has one too.
    const std::uint64_t magnitude =
        value < 0 ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    const std::string_view separator = GroupSeparator(language);
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        // 13000 has five digits: at i = 2 three remain, which gives 13,000. The i > 0 test keeps
        // 100 from starting with a separator.
        if (i > 0 && (digits.size() - i) % 3 == 0)
        {
            text += separator;
        }
        text += digits[i];
    }
    return text;
}

std::string LocalizedNumber(std::int64_t value)
{
    return FormatNumber(value, CurrentLanguage());
}

int PluralForm(LanguageCodes language, std::int64_t count)
{
    const std::uint64_t n =
        count < 0 ? 0u - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    switch (language)
    {
    case LanguageCodes::fr_fr:
        return n <= 1 ? 0 : 1;
    case LanguageCodes::pl_pl:
        if (n == 1)
        {
            return 0;
        }
        // 22 ends in 2 and lies outside 12-14, so it takes form 1; 12 and 112 also end in 2 but
        // take form 2.
        return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14) ? 1 : 2;
    case LanguageCodes::zh_cn:
        return 0;
    case LanguageCodes::en_us:
    case LanguageCodes::de_de:
    case LanguageCodes::it_it:
        break;
    }
    return n == 1 ? 0 : 1;
}

std::string LocalizedCount(std::string_view key, std::int64_t count, std::string_view fallback)
{
    // Must stay alive until the return: text and forms are views into this string.
    const std::optional<std::string> stated = LocalizationManager::Instance().TryGetLocalizedValue(key);
    const std::string_view text = stated ? std::string_view(*stated) : fallback;
    // The fallback holds English forms, so the plural rule and separators must be English too.
    const LanguageCodes language = stated ? CurrentLanguage() : LanguageCodes::en_us;
    std::vector<std::string_view> forms;
    for (std::size_t at = 0;;)
    {
        const std::size_t bar = text.find('|', at);
        forms.push_back(text.substr(at, bar - at));
        if (bar == std::string_view::npos)
        {
            break;
        }
        at = bar + 1;
    }
    // Polish 5 asks for form 2; a text with two forms gives index 1. Even an empty text yields one
    // form, so size() - 1 cannot wrap.
    const std::size_t form =
        std::min<std::size_t>(static_cast<std::size_t>(PluralForm(language, count)), forms.size() - 1);
    return ReplaceCount(forms[form], FormatNumber(count, language));
}

} // namespace Kestrum
