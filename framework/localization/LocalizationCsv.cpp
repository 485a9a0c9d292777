/*
 * Turns the bytes of a language file into a table from key to value. Parse has DecodeToUtf8 choose
 * the encoding by the byte order mark, then cuts the text into lines and each line at its
 * delimiters. UTF-16 and UTF-32 are repaired while decoding, whereas UTF-8 passes through
 * unchanged and is repaired line by line, so that the line number can be reported. Quotes have no
 * special meaning, so a value cannot contain a delimiter or a line break.
 */
#include "framework/localization/LocalizationCsv.h"

#include "engine/services/Log.h"

#include <cstdint>

namespace Kestrum
{

namespace
{
constexpr char32_t REPLACEMENT = 0xFFFD;

// Surrogates and values above 0x10FFFF become U+FFFD, so the output is well-formed for any input.
// For example 0xE9 takes two bytes, 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    {
        cp = REPLACEMENT;
    }
    if (cp < 0x80)
    {
        out += static_cast<char>(cp);
    }
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The cast keeps bytes from 0x80 up from turning negative where char is signed.
std::uint8_t Byte(std::string_view bytes, std::size_t i)
{
    return static_cast<std::uint8_t>(bytes[i]);
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    // Reads the two bytes at i and i + 1; the caller must make sure both exist.
    auto unit = [&](std::size_t i) -> char16_t
    {
        const auto a = Byte(bytes, i);
        const auto b = Byte(bytes, i + 1);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2)
    {
        const char16_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size())
        {
            const char16_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF)
            {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                // The extra step of 2 below skips the low half.
                AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // An unpaired surrogate also arrives here and is replaced; the unit after it is still
        // decoded on its own.
        AppendUtf8(out, u);
    }
    if (i < bytes.size())
    {
        AppendUtf8(out, REPLACEMENT);
    }
    return out;
}

std::string DecodeUtf32(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    for (; i + 3 < bytes.size(); i += 4)
    {
        char32_t cp = 0;
        for (std::size_t k = 0; k < 4; ++k)
        {
            // Picks the most significant byte first in either order, so little-endian 41 00 00 00
            // is read from its end and gives 0x41.
            const std::size_t at = bigEndian ? i + k : i + 3 - k;
            cp = (cp << 8) | Byte(bytes, at);
        }
        AppendUtf8(out, cp);
    }
    // One to three left-over bytes give a single replacement.
    if (i < bytes.size())
    {
        AppendUtf8(out, REPLACEMENT);
    }
    return out;
}

bool StartsWith(std::string_view bytes, std::initializer_list<std::uint8_t> prefix)
{
    if (bytes.size() < prefix.size())
    {
        return false;
    }
    std::size_t i = 0;
    for (const auto b : prefix)
    {
        if (Byte(bytes, i++) != b)
        {
            return false;
        }
    }
    return true;
}

// Replaces every ill-formed UTF-8 sequence by U+FFFD; answers whether anything was replaced.
bool SanitizeUtf8(std::string& text)
{
    std::string out;
    bool replaced = false;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n)
    {
        const auto c = static_cast<std::uint8_t>(text[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        // The smallest code point that needs this length. It rejects overlong forms: C0 80 decodes
        // to 0, below 0x80.
        char32_t minimum = 0;
        if (c < 0x80)
        {
            length = 1;
            cp = c;
        }
        else if ((c & 0xE0) == 0xC0)
        {
            length = 2;
            cp = c & 0x1F;
            minimum = 0x80;
        }
        else if ((c & 0xF0) == 0xE0)
        {
            length = 3;
            cp = c & 0x0F;
            minimum = 0x800;
        }
        else if ((c & 0xF8) == 0xF0)
        {
            length = 4;
            cp = c & 0x07;
            minimum = 0x10000;
        }
        // The length is still 0 for a stray continuation byte or a lead byte from 0xF8 up; a
        // sequence cut off by the end of the text fails too.
        bool valid = length > 0 && i + length <= n;
        for (std::size_t k = 1; valid && k < length; ++k)
        {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80)
            {
                valid = false;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        valid = valid && cp >= minimum && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!valid)
        {
            // Copying starts only at the first bad sequence, with the good text before it, so
            // well-formed text is left untouched.
            if (!replaced)
            {
                out.assign(text, 0, i);
                replaced = true;
            }
            AppendUtf8(out, REPLACEMENT);
            // Only one byte is skipped, so a valid character after a broken sequence survives: E2
            // 82 41 gives two replacements and then "A".
            ++i;
            continue;
        }
        if (replaced)
        {
            out.append(text, i, length);
        }
        i += length;
    }
    if (replaced)
    {
        text = std::move(out);
    }
    return replaced;
}
} // namespace

std::string LocalizationCsv::DecodeToUtf8(std::string_view bytes)
{
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF}))
    {
        return std::string(bytes.substr(3));
    }
    // Must be tested before the UTF-16 mark FF FE, which is the beginning of this one.
    if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}))
    {
        return DecodeUtf32(bytes.substr(4), false);
    }
    if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF}))
    {
        return DecodeUtf32(bytes.substr(4), true);
    }
    if (StartsWith(bytes, {0xFF, 0xFE}))
    {
        return DecodeUtf16(bytes.substr(2), false);
    }
    if (StartsWith(bytes, {0xFE, 0xFF}))
    {
        return DecodeUtf16(bytes.substr(2), true);
    }
    return std::string(bytes);
}

LocalizationCsv::Table LocalizationCsv::Parse(std::string_view bytes, std::string_view fileName,
                                              std::vector<std::size_t>* replacedLines)
{
    Table table;
    table.reserve(INITIAL_CAPACITY);
    const std::string text = DecodeToUtf8(bytes);

    std::size_t lineNumber = 0;
    std::size_t start = 0;
    // With <= a text ending in a line break yields one more, empty line, which adds no entry.
    while (start <= text.size())
    {
        std::size_t end = text.find_first_of("\r\n", start);
        const bool last = end == std::string::npos;
        if (last)
        {
            end = text.size();
        }
        ++lineNumber;
        std::string line = text.substr(start, end - start);

        // Skip the line end: CR LF counts as one.
        std::size_t next = end + 1;
        if (!last && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
        {
            ++next;
        }

        const std::size_t first = line.find(DELIMITER);
        if (first != std::string::npos)
        {
            if (SanitizeUtf8(line))
            {
                Engine::Log::WarningFormat("[LocalizationManager] Invalid UTF-8 in {0} at line {1}, replaced",
                                           fileName, lineNumber);
                if (replacedLines != nullptr)
                {
                    replacedLines->push_back(lineNumber);
                }
            }
            // Searched again because a replacement puts three bytes in place of one and can shift
            // the delimiter.
            const std::size_t keyEnd = line.find(DELIMITER);
            const std::size_t second = line.find(DELIMITER, keyEnd + 1);
            std::string key = line.substr(0, keyEnd);
            // The value ends at the second delimiter or the line's end, and later columns are
            // ignored. Delimiters at 3 and 8 give the 4 bytes from 4.
            std::string value = line.substr(keyEnd + 1, second == std::string::npos ? std::string::npos
                                                                                    : second - keyEnd - 1);
            if (!table.try_emplace(std::move(key), std::move(value)).second)
            {
                Engine::Log::WarningFormat(
                    "[LocalizationManager] Repeated key {0} in {1} at line {2}, the first entry is kept",
                    line.substr(0, keyEnd), fileName, lineNumber);
            }
        }

        if (last)
        {
            break;
        }
        start = next;
    }
    return table;
}

} // namespace Kestrum
