#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Vantrel::Tools
{

// The deepest nesting of arrays and objects that a data file or a stored record may use (the
// game's own go 4 deep). Deeper texts are refused before they are parsed: every level costs
// memory (a file of 16 MB of '[' would take over a gigabyte) and some JSON operations recurse.
inline constexpr std::size_t MAX_JSON_DEPTH = 64;

// One JSON text, parsed; every reader of data files and stored records goes through ParseJson.
struct ParsedJson
{
    enum class EProblem
    {
        None,
        // Not JSON at all (Detail: the parser's explanation).
        Syntax,
        // A number too large for any type ("number overflow parsing '1e999'").
        Number,
        // Nested deeper than MAX_JSON_DEPTH.
        Depth
    };

    nlohmann::json Value;
    EProblem Problem = EProblem::None;
    // What is wrong, without the place ("syntax error while parsing value - unexpected end of input").
    std::string Detail;
    // The byte offset (from 0) at which the problem was found.
    std::size_t Offset = 0;

    bool Ok() const { return Problem == EProblem::None; }
};

// Parses a whole text as one JSON value; never throws for a bad text.
ParsedJson ParseJson(std::string_view text);

// "line L, column C" of a byte offset (from 0) into a text, as messages about a file name a place.
std::string LineAndColumn(std::string_view text, std::size_t offset);

} // namespace Vantrel::Tools
