#pragma once

#include "logic/content/ContentError.h"

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Vantrel::Gameplay::Logic
{

// Reads the fields of one JSON content file and reports problems by file and field path
// ("LogicData.Board.Cells[3]"), or by line for syntax errors. Every failure throws
// ContentException.
class ContentReader
{
public:
    explicit ContentReader(std::string fileName) : _fileName(std::move(fileName)) {}

    const std::string& FileName() const { return _fileName; }

    // The whole file as text. A missing or unreadable file, anything but a regular file (a folder,
    // a device, a pipe, a link that loops) and a file above Tools::MAX_DATA_FILE_BYTES are reported.
    // A file of a content folder (`contentFolder` given) must not lead out of it by a symbolic link.
    static std::string ReadText(const std::filesystem::path& path,
                                const std::filesystem::path& contentFolder = {});
    // Parsed JSON; a syntax error is reported with its line and column, and so are a key given
    // twice in one object and a control character in a text. Later failures point at the line
    // and column of the field they name.
    nlohmann::json ParseJson(const std::string& text) const;

    // Throws the problem at a field path; a message about a board row that begins "column N:"
    // points at that character of the row.
    [[noreturn]] void Fail(const std::string& where, const std::string& message) const;
    // The line and column of a field path in the parsed text; {0, 0} before ParseJson.
    std::pair<int, int> Place(const std::string& where, const std::string& message = "") const;

    // Text from a file as a message quotes it: bytes outside printable ASCII (a NUL, a line
    // break) written as \xHH, and cut short after 40 characters.
    static std::string Printable(std::string_view text);

    static std::string Join(const std::string& path, std::string_view key);
    static std::string Index(const std::string& path, std::size_t index);

    // The field `key` of `object`, or nullptr when it is absent. A null is a value: the readers
    // report it as being of the wrong kind rather than taking the default.
    static const nlohmann::json* Find(const nlohmann::json& object, std::string_view key);

    void ExpectObject(const nlohmann::json& value, const std::string& path) const;
    void ExpectArray(const nlohmann::json& value, const std::string& path) const;
    // Rejects fields that the format does not know (usually a misspelled name).
    void RejectUnknownFields(const nlohmann::json& object, const std::string& path,
                             std::initializer_list<std::string_view> known) const;

    int GetInt(const nlohmann::json& object, const std::string& path, std::string_view key,
               int fallback) const;
    bool GetBool(const nlohmann::json& object, const std::string& path, std::string_view key,
                 bool fallback) const;
    std::string GetString(const nlohmann::json& object, const std::string& path, std::string_view key,
                          const std::string& fallback) const;
    // A picture or sound named by a path relative to the content folder; empty when absent.
    // Absolute paths and paths that climb out of the folder are refused.
    std::string GetContentPath(const nlohmann::json& object, const std::string& path,
                               std::string_view key) const;
    static bool IsInsideContent(const std::string& relative);
    // A localization key (lower snake case beginning "ui_"); empty when an optional field is absent.
    std::string GetLocalizationKey(const nlohmann::json& object, const std::string& path,
                                   std::string_view key, bool required) const;
    static bool IsLocalizationKey(std::string_view key);
    std::string RequireString(const nlohmann::json& object, const std::string& path,
                              std::string_view key) const;
    const nlohmann::json& Require(const nlohmann::json& object, const std::string& path,
                                  std::string_view key) const;

    int AsInt(const nlohmann::json& value, const std::string& path) const;
    std::string AsString(const nlohmann::json& value, const std::string& path) const;

private:
    std::string _fileName;
    // The text of the last ParseJson, in which failures find their place.
    mutable std::string _text;
};

} // namespace Vantrel::Gameplay::Logic
