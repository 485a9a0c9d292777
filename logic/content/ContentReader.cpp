#include "logic/content/ContentReader.h"

#include "tools/RegularFile.h"
#include "tools/RelativePath.h"

#include <algorithm>
#include <limits>

namespace Vantrel::Gameplay::Logic
{

namespace
{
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

std::string ContentReader::ReadText(const std::filesystem::path& path)
{
    Tools::FileText file = Tools::ReadRegularFile(path);
    if (!file.Ok())
    {
        throw ContentException({path.string(), "", file.Problem});
    }
    return std::move(file.Text);
}

namespace
{
// "line L, column C" of a byte offset into the text.
std::string PlaceOf(const std::string& text, std::size_t offset)
{
    const std::size_t end = std::min(offset, text.size());
    int line = 1;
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

// The parser's own explanation, without its prefix and position.
std::string Detail(const nlohmann::json::exception& e)
{
    std::string detail = e.what();
    if (const auto colon = detail.find(": "); colon != std::string::npos)
    {
        detail = detail.substr(colon + 2);
    }
    else if (const auto bracket = detail.find("] "); bracket != std::string::npos)
    {
        detail = detail.substr(bracket + 2);
    }
    return detail;
}
} // namespace

nlohmann::json ContentReader::ParseJson(const std::string& text) const
{
    try
    {
        return nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::parse_error& e)
    {
        // e.byte is the 1-based offset of the character at which parsing stopped.
        Fail(PlaceOf(text, e.byte == 0 ? 0 : e.byte - 1), "JSON syntax error: " + Detail(e));
    }
    catch (const nlohmann::json::exception& e)
    {
        // A number too large for any type: the message quotes it, which finds its place.
        std::string place;
        const std::string message = e.what();
        if (const auto open = message.find('\''); open != std::string::npos)
        {
            const auto close = message.find('\'', open + 1);
            const std::string token =
                message.substr(open + 1, close == std::string::npos ? 0 : close - open - 1);
            if (const auto at = text.find(token); !token.empty() && at != std::string::npos)
            {
                place = PlaceOf(text, at);
            }
        }
        Fail(place, "JSON error: " + Detail(e));
    }
}

void ContentReader::Fail(const std::string& where, const std::string& message) const
{
    throw ContentException({_fileName, where, message});
}

std::string ContentReader::Printable(std::string_view text)
{
    constexpr std::size_t SHOWN = 40;
    constexpr char HEX[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < SHOWN; ++i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 32 && c < 127)
        {
            shown += static_cast<char>(c);
        }
        else
        {
            shown += {'\\', 'x', HEX[c >> 4], HEX[c & 15]};
        }
    }
    return text.size() > SHOWN ? shown + "..." : shown;
}

std::string ContentReader::Join(const std::string& path, std::string_view key)
{
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string ContentReader::Index(const std::string& path, std::size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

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

int ContentReader::AsInt(const nlohmann::json& value, const std::string& path) const
{
    if (!value.is_number_integer())
    {
        Fail(path, "expected an integer, found " + TypeName(value));
    }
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
    if ((required || !value.empty()) && !IsLocalizationKey(value))
    {
        Fail(Join(path, key),
             "\"" + value + "\" is no localization key (lower snake case beginning \"ui_\")");
    }
    return value;
}

bool ContentReader::IsLocalizationKey(std::string_view key)
{
    constexpr std::string_view PREFIX = "ui_";
    return key.size() > PREFIX.size() && key.substr(0, PREFIX.size()) == PREFIX &&
           std::all_of(key.begin(), key.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

std::string ContentReader::RequireString(const nlohmann::json& object, const std::string& path,
                                         std::string_view key) const
{
    return AsString(Require(object, path, key), Join(path, key));
}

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
