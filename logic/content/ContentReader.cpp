/*
 * Reads content files and turns their JSON into checked values, reporting each problem as a
 * ContentException with the file, the field path and, where known, the line and column. ParseJson
 * keeps the text it accepted, and Fail later searches that text for the field path to find the
 * position. The field readers build these paths with Join and Index as they go down, so a caller
 * passes the path of the object along with the object.
 */
#include "logic/content/ContentReader.h"

#include "logic/content/JsonPlaces.h"
#include "tools/ParsedJson.h"
#include "tools/PrintableText.h"
#include "tools/RegularFile.h"
#include "tools/RelativePath.h"

#include <algorithm>
#include <limits>

namespace Vantrel::Gameplay::Logic
{

namespace
{
// The integer test must come before the number test, since an integer passes both. The names carry
// their article to fit after "found".
std::string TypeName(const nlohmann::json& value)
{
    if (value.is_number_integer())
    {
        return "an integer";
    }
    if (value.is_number())
    {
        return "a number";
    }
    if (value.is_string())
    {
        return "a string";
    }
    if (value.is_boolean())
    {
        return "a boolean";
    }
    if (value.is_array())
    {
        return "an array";
    }
    if (value.is_object())
    {
        return "an object";
    }
    return "null";
}
} // namespace

std::string ContentReader::ReadText(const std::filesystem::path& path,
                                    const std::filesystem::path& contentFolder)
{
    Tools::FileText file =
        contentFolder.empty() ? Tools::ReadRegularFile(path) : Tools::ReadContainedFile(contentFolder, path);
    if (!file.Ok())
    {
        throw ContentException({path.string(), "", file.Problem});
    }
    // The move is needed because a member of a local object is not moved by itself on return;
    // without it the whole text would be copied.
    return std::move(file.Text);
}

nlohmann::json ContentReader::ParseJson(const std::string& text) const
{
    // Forgets the previous text first, so that after a failed parse Place cannot point into an
    // older document.
    _text.clear();
    Tools::ParsedJson parsed = Tools::ParseJson(text);
    if (!parsed.Ok())
    {
        const auto [line, column] = JsonPlaces::LineAndColumn(text, parsed.Offset);
        throw ContentException({_fileName, "",
                                (parsed.Problem == Tools::ParsedJson::EProblem::Syntax ? "JSON syntax error: "
                                                                                       : "JSON error: ") +
                                    parsed.Detail,
                                line, column});
    }
    // Kept for Place, which needs it whenever a field is refused later.
    _text = text;
    if (const auto fault = JsonPlaces::FindFault(text))
    {
        const auto [line, column] = JsonPlaces::LineAndColumn(text, fault->Offset);
        throw ContentException({_fileName, fault->Path, fault->Message, line, column});
    }
    return std::move(parsed.Value);
}

std::pair<int, int> ContentReader::Place(const std::string& where, const std::string& message) const
{
    if (_text.empty())
    {
        // Without a parsed text the position is unknown, and ContentError leaves out a line of 0.
        return {0, 0};
    }
    std::size_t offset = JsonPlaces::Find(_text, where);
    // "column N: ..." about a row of a board: the N-th character of the row's string (rows are
    // plain characters, so the string's bytes are its cells).
    if (message.rfind("column ", 0) == 0 && offset < _text.size() && _text[offset] == '"')
    {
        // Reads the digits after the seven characters of "column ". With the opening quote at
        // offset 100, "column 3: ..." gives 100 + 1 + 3 = 104, so the number counts from 0.
        // Without digits or the colon, the position stays at the start of the value.
        std::size_t column = 0;
        std::size_t i = 7;
        for (; i < message.size() && message[i] >= '0' && message[i] <= '9'; ++i)
        {
            column = column * 10 + static_cast<std::size_t>(message[i] - '0');
        }
        if (i > 7 && i < message.size() && message[i] == ':')
        {
            offset += 1 + column;
        }
    }
    return JsonPlaces::LineAndColumn(_text, offset);
}

// Does not return. Require and the As readers rely on this, as they go on to use the value right
// after their check.
void ContentReader::Fail(const std::string& where, const std::string& message) const
{
    const auto [line, column] = Place(where, message);
    throw ContentException({_fileName, where, message, line, column});
}

std::string ContentReader::Printable(std::string_view text)
{
    return Tools::PrintableText(text, 40);
}

// Joining "Board" to "LogicData" gives "LogicData.Board", and an empty path gives the key alone.
// Place hands these paths to JsonPlaces::Find, so their form must stay one that it can follow.
std::string ContentReader::Join(const std::string& path, std::string_view key)
{
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string ContentReader::Index(const std::string& path, std::size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

// Returns null for a missing key and also when the value is not an object, so call ExpectObject
// first to get the fitting message. A key whose value is null counts as present. The pointer leads
// into the given object and lives no longer than it.
const nlohmann::json* ContentReader::Find(const nlohmann::json& object, std::string_view key)
{
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void ContentReader::ExpectObject(const nlohmann::json& value, const std::string& path) const
{
    if (!value.is_object())
    {
        Fail(path.empty() ? "top level" : path, "expected an object, found " + TypeName(value));
    }
}

void ContentReader::ExpectArray(const nlohmann::json& value, const std::string& path) const
{
    if (!value.is_array())
    {
        Fail(path, "expected an array, found " + TypeName(value));
    }
}

// The list must name every field the caller accepts, including optional ones, or valid content is
// refused. The first unknown field ends the check.
void ContentReader::RejectUnknownFields(const nlohmann::json& object, const std::string& path,
                                        std::initializer_list<std::string_view> known) const
{
    for (const auto& [key, value] : object.items())
    {
        bool found = false;
        for (const std::string_view name : known)
        {
            found = found || name == key;
        }
        if (!found)
        {
            std::string expected;
            for (const std::string_view name : known)
            {
                expected += (expected.empty() ? "" : ", ") + std::string(name);
            }
            Fail(Join(path, key), "unknown field (expected one of: " + expected + ")");
        }
    }
}

// Takes whole numbers only: 3.0 is stored as a floating-point number and is refused.
int ContentReader::AsInt(const nlohmann::json& value, const std::string& path) const
{
    if (!value.is_number_integer())
    {
        Fail(path, "expected an integer, found " + TypeName(value));
    }
    // The parser stores non-negative integers as unsigned. They are compared as such, because a
    // value like 18446744073709551615 would turn into -1 if read as signed and pass the range
    // check.
    if (value.is_number_unsigned())
    {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        {
            Fail(path, "integer out of range");
        }
        return static_cast<int>(v);
    }
    const auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    {
        Fail(path, "integer out of range");
    }
    return static_cast<int>(v);
}

std::string ContentReader::AsString(const nlohmann::json& value, const std::string& path) const
{
    if (!value.is_string())
    {
        Fail(path, "expected a string, found " + TypeName(value));
    }
    return value.get<std::string>();
}

int ContentReader::GetInt(const nlohmann::json& object, const std::string& path, std::string_view key,
                          int fallback) const
{
    const nlohmann::json* value = Find(object, key);
    // The fallback stands in only for a missing key; a value of the wrong type, null included, is
    // an error.
    return value == nullptr ? fallback : AsInt(*value, Join(path, key));
}

bool ContentReader::GetBool(const nlohmann::json& object, const std::string& path, std::string_view key,
                            bool fallback) const
{
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr)
    {
        return fallback;
    }
    // Numbers and strings are not converted, so 1 and "true" are both refused.
    if (!value->is_boolean())
    {
        Fail(Join(path, key), "expected true or false, found " + TypeName(*value));
    }
    return value->get<bool>();
}

std::string ContentReader::GetString(const nlohmann::json& object, const std::string& path,
                                     std::string_view key, const std::string& fallback) const
{
    const nlohmann::json* value = Find(object, key);
    return value == nullptr ? fallback : AsString(*value, Join(path, key));
}

bool ContentReader::IsInsideContent(const std::string& relative)
{
    return Tools::IsContainedRelativePath(relative);
}

std::string ContentReader::GetContentPath(const nlohmann::json& object, const std::string& path,
                                          std::string_view key) const
{
    const std::string value = GetString(object, path, key, "");
    // A missing field and an empty string both come back as empty, without an error, so the caller
    // must treat empty as no path.
    if (!value.empty() && !IsInsideContent(value))
    {
        Fail(Join(path, key),
             "'" + Printable(value) + "' must be a path relative to the content folder, inside it");
    }
    return value;
}

std::string ContentReader::GetLocalizationKey(const nlohmann::json& object, const std::string& path,
                                              std::string_view key, bool required) const
{
    std::string value = required ? RequireString(object, path, key) : GetString(object, path, key, "");
    // An optional key may be missing or empty; a required one must be present and well formed, so
    // an empty string fails there.
    if ((required || !value.empty()) && !IsLocalizationKey(value))
    {
        Fail(Join(path, key),
             "\"" + value + "\" is no localization key (lower snake case beginning \"ui_\")");
    }
    return value;
}

// Checks the form alone, not whether a text exists for the key. "ui_level_1" passes, while "ui_"
// with nothing after it and "ui_Play" with its capital do not.
bool ContentReader::IsLocalizationKey(std::string_view key)
{
    constexpr std::string_view PREFIX = "ui_";
    return key.size() > PREFIX.size() && key.substr(0, PREFIX.size()) == PREFIX &&
           std::all_of(key.begin(), key.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// An empty string is accepted; only a missing field or another type fails.
std::string ContentReader::RequireString(const nlohmann::json& object, const std::string& path,
                                         std::string_view key) const
{
    return AsString(Require(object, path, key), Join(path, key));
}

// The reference leads into the given object, which must outlive it.
const nlohmann::json& ContentReader::Require(const nlohmann::json& object, const std::string& path,
                                             std::string_view key) const
{
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr)
    {
        Fail(Join(path, key), "missing field");
    }
    return *value;
}

} // namespace Vantrel::Gameplay::Logic
