#include "tools/ParsedJson.h"

#include "tools/PrintableText.h"

#include <algorithm>

namespace Vantrel::Tools
{

namespace
{
// The offset of the bracket that opens level MAX_JSON_DEPTH + 1, or npos. Brackets inside strings
// do not count; a text that is no JSON is left to the parser.
std::size_t FindExcessiveNesting(std::string_view text)
{
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inString)
        {
            if (c == '\\')
            {
                ++i;
            }
            else if (c == '"')
            {
                inString = false;
            }
        }
        else if (c == '"')
        {
            inString = true;
        }
        else if (c == '[' || c == '{')
        {
            if (++depth > MAX_JSON_DEPTH)
            {
                return i;
            }
        }
        else if ((c == ']' || c == '}') && depth > 0)
        {
            --depth;
        }
    }
    return std::string_view::npos;
}

// The parser's own explanation, without its prefix and position, quoting what it last read in
// printable form.
std::string DetailOf(const nlohmann::json::exception& e)
{
    std::string_view detail = e.what();
    if (const auto colon = detail.find(": "); colon != std::string_view::npos)
    {
        detail = detail.substr(colon + 2);
    }
    else if (const auto bracket = detail.find("] "); bracket != std::string_view::npos)
    {
        detail = detail.substr(bracket + 2);
    }
    return PrintableText(detail);
}
} // namespace

ParsedJson ParseJson(std::string_view text)
{
    ParsedJson result;
    if (const std::size_t at = FindExcessiveNesting(text); at != std::string_view::npos)
    {
        result.Problem = ParsedJson::EProblem::Depth;
        result.Detail = "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
        result.Offset = at;
        return result;
    }
    try
    {
        result.Value = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::parse_error& e)
    {
        result.Problem = ParsedJson::EProblem::Syntax;
        result.Detail = DetailOf(e);
        // e.byte is the 1-based offset of the character at which parsing stopped.
        result.Offset = e.byte == 0 ? 0 : e.byte - 1;
    }
    catch (const nlohmann::json::exception& e)
    {
        // A number too large for any type: the message quotes it, which finds its place.
        result.Problem = ParsedJson::EProblem::Number;
        result.Detail = DetailOf(e);
        const std::string message = e.what();
        if (const auto open = message.find('\''); open != std::string::npos)
        {
            const auto close = message.find('\'', open + 1);
            const std::string token =
                message.substr(open + 1, close == std::string::npos ? 0 : close - open - 1);
            if (const auto at = text.find(token); !token.empty() && at != std::string_view::npos)
            {
                result.Offset = at;
            }
        }
    }
    return result;
}

std::string LineAndColumn(std::string_view text, std::size_t offset)
{
    const std::size_t end = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i)
    {
        if (text[i] == '\n')
        {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

} // namespace Vantrel::Tools
