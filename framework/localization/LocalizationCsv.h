#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Kestrum
{

// The language file format: ';'-separated key and text, one entry a line, no header,
// no quoting. A leading byte-order mark selects UTF-8, UTF-16 or UTF-32 (UTF-8 otherwise).
class LocalizationCsv
{
public:
    // Hashes any string form, so that lookups by string_view allocate nothing.
    struct KeyHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Table = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    static constexpr char DELIMITER = ';';
    static constexpr std::size_t INITIAL_CAPACITY = 64;

    LocalizationCsv() = delete;

    // Parses a file's bytes. `fileName` names the file in warnings (a repeated key keeps its
    // first entry; invalid UTF-8 is replaced by U+FFFD). The numbers of the lines in which
    // something was replaced are added to `replacedLines` when one is given.
    static Table Parse(std::string_view bytes, std::string_view fileName,
                       std::vector<std::size_t>* replacedLines = nullptr);

    // The bytes as UTF-8 text, byte-order mark removed.
    static std::string DecodeToUtf8(std::string_view bytes);
};

} // namespace Kestrum
