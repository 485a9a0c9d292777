/*
 * Loads one language's texts into a table and answers lookups by key from it. Initialize must
 * supply the settings first; SetLanguage then records the language, replaces the table through
 * LoadLocalizationData and tells the listeners. The lookups only read the table, and differ in
 * what they do when a key is absent. A file that cannot be read still leaves a table, an empty
 * one, so HasTable does not prove that texts were found.
 */
#include "framework/localization/LocalizationManager.h"

#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <array>
#include <filesystem>
#include <fmt/format.h>
#include <stdexcept>

namespace Kestrum
{

namespace
{
// Indexed by the numeric value of LanguageCodes in both directions, so the order here must follow
// the enumeration, and a new language needs its entry at the matching place.
constexpr std::array<const char*, 6> FILE_CODES{"en-us", "de-de", "fr-fr", "it-it", "pl-pl", "zh-cn"};
} // namespace

LocalizationManager& LocalizationManager::Instance()
{
    static LocalizationManager instance;
    return instance;
}

void LocalizationManager::Initialize(const ILocalizationSettings* settings)
{
    _settings = settings;
}

void LocalizationManager::SetLanguage(LanguageCodes languageCode)
{
    if (_settings == nullptr)
    {
        throw std::logic_error("LocalizationManager::SetLanguage before Initialize");
    }
    // The first call passes, since no language is set yet. To read the current language's file
    // again, call LoadLocalizationData directly; it raises no event.
    if (_currentLanguage.has_value() && *_currentLanguage == languageCode)
    {
        return;
    }
    if (_localizedKeys.has_value())
    {
        _localizedKeys->clear();
    }
    // The order matters: the load takes the file name from _currentLanguage, and listeners called
    // last already read the new table.
    _currentLanguage = languageCode;
    LoadLocalizationData();
    OnLanguageChanged.Invoke();
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const
{
    if (_localizedKeys.has_value())
    {
        if (const auto it = _localizedKeys->find(key); it != _localizedKeys->end())
        {
            return it->second;
        }
        // An empty table also gets here, so after a failed read every lookup through this method
        // logs a warning.
        Engine::Log::WarningFormat("[LocalizationManager] Could not get {0} translation for {1}",
                                   _currentLanguage ? ToString(*_currentLanguage) : std::string(), key);
    }
    return fmt::format("[Missing] {0}", key);
}

std::optional<std::string> LocalizationManager::TryGetLocalizedValue(std::string_view key) const
{
    if (_localizedKeys.has_value())
    {
        if (const auto it = _localizedKeys->find(key); it != _localizedKeys->end())
        {
            return it->second;
        }
    }
    return std::nullopt;
}

bool LocalizationManager::HasLocalizedValue(std::string_view key) const
{
    return _localizedKeys.has_value() && _localizedKeys->find(key) != _localizedKeys->end();
}

void LocalizationManager::LoadLocalizationData()
{
    if (_settings == nullptr || !_currentLanguage.has_value())
    {
        throw std::logic_error("LocalizationManager::LoadLocalizationData needs settings and a language");
    }
    const std::filesystem::path folder(_settings->LocalizationFilesRoot());
    // The value 1 gives "de-de", and so "de-de.csv" in the settings' folder.
    const std::filesystem::path file =
        folder / fmt::format("{0}.{1}", GetLanguageCodeValue(*_currentLanguage), CSV_EXT);
    // generic_string keeps forward slashes in the path on every platform.
    _localizedKeys = ReadLocalizationCsv(file.generic_string());
}

LocalizationCsv::Table LocalizationManager::ReadLocalizationCsv(const std::string& file)
{
    const std::optional<std::string> bytes = Engine::Application::ReadDataFile(file);
    if (!bytes.has_value())
    {
        Engine::Log::ErrorFormat("[LocalizationManager] Could not read localization file {0}", file);
        LocalizationCsv::Table empty;
        empty.reserve(LocalizationCsv::INITIAL_CAPACITY);
        return empty;
    }
    return LocalizationCsv::Parse(*bytes, file);
}

std::string LocalizationManager::GetLanguageCodeValue(LanguageCodes code)
{
    const auto index = static_cast<int>(code);
    // Compared as int so that a negative value is caught as well; with six codes, 5 is the last
    // one accepted.
    if (index < 0 || index >= static_cast<int>(FILE_CODES.size()))
    {
        return std::string();
    }
    return FILE_CODES[static_cast<std::size_t>(index)];
}

// The reverse of GetLanguageCodeValue: "de-de" is found at index 1 and becomes the value 1, while
// "de_de" gives nullopt.
std::optional<LanguageCodes> LocalizationManager::GetLanguageCode(std::string_view value)
{
    for (std::size_t i = 0; i < FILE_CODES.size(); ++i)
    {
        if (value == FILE_CODES[i])
        {
            return static_cast<LanguageCodes>(i);
        }
    }
    return std::nullopt;
}

} // namespace Kestrum
