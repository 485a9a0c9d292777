// A language file: whatever its bytes, every key and text read is one line of UTF-8.

#include "framework/localization/LocalizationCsv.h"
#include "fuzz/BundledContent.h"
#include "fuzz/FuzzTarget.h"

#include <cstdint>

namespace Vantrel::Fuzz
{

namespace
{
// Well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF), checked on its own
// here rather than with the loader's code.
bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size())
    {
        const auto c = static_cast<std::uint8_t>(text[i]);
        std::size_t length = c < 0x80                 ? 1
                             : c >= 0xC2 && c <= 0xDF ? 2
                             : c >= 0xE0 && c <= 0xEF ? 3
                             : c >= 0xF0 && c <= 0xF4 ? 4
                                                      : 0;
        if (length == 0 || i + length > text.size())
        {
            return false;
        }
        std::uint32_t cp = length == 1 ? c : c & (0x3Fu >> (length - 1));
        for (std::size_t k = 1; k < length; ++k)
        {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80)
            {
                return false;
            }
            cp = (cp << 6) | (next & 0x3Fu);
        }
        constexpr std::uint32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < SMALLEST[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        {
            return false;
        }
        i += length;
    }
    return true;
}
} // namespace

void RunLocalization(std::string_view input)
{
    const Kestrum::LocalizationCsv::Table table = Kestrum::LocalizationCsv::Parse(input, "xx-xx.csv");
    for (const auto& [key, text] : table)
    {
        Expect(IsUtf8(key) && IsUtf8(text), "a key or text that is not UTF-8");
        Expect(key.find_first_of("\r\n;") == std::string::npos, "a key with a line end or a ';'");
        Expect(text.find_first_of("\r\n;") == std::string::npos, "a text with a line end or a ';'");
    }
}

std::vector<std::string> LocalizationSeeds()
{
    return BundledContent::Get().Files("Localization");
}

} // namespace Vantrel::Fuzz
