#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Gameplay::Logic
{

// Places in the text of a JSON content file, for messages that point an editor at a line. The
// text must be JSON that parsed.
class JsonPlaces
{
public:
    // The offset of the value at a field path ("LogicData.Board.Cells[3]", as the readers name
    // fields), or of its deepest parent that the text has; 0 for the top level ("" or "top level").
    static std::size_t Find(std::string_view text, std::string_view path);

    // What the parser lets through but content must not hold: a key given twice in one object
    // (the parser keeps one of the two silently) and a control character in a text.
    struct Fault
    {
        std::string Path;
        std::size_t Offset = 0;
        std::string Message;
    };
    static std::optional<Fault> FindFault(std::string_view text);

    // 1-based line and column (in bytes) of an offset.
    static std::pair<int, int> LineAndColumn(std::string_view text, std::size_t offset);
};

} // namespace Vantrel::Gameplay::Logic
