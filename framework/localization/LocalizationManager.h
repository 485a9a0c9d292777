#pragma once

#include "framework/localization/ILocalizationSettings.h"
#include "framework/localization/LanguageCodes.h"
#include "framework/localization/LocalizationCsv.h"
#include "tools/Event.h"

#include <optional>
#include <string>
#include <string_view>

namespace Kestrum
{

// The current language and its table of texts, read from "<root>/<file code>.csv" in the
// read-only data folder when the language is set.
class LocalizationManager
{
public:
    static constexpr const char* CSV_EXT = "csv";
    static constexpr char DELIMITER = LocalizationCsv::DELIMITER;

    // The shared instance, made on first use.
    static LocalizationManager& Instance();

    // A separate manager (tests); the game uses Instance().
    LocalizationManager() = default;
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    // Raised after a new language's table is loaded.
    Vantrel::Tools::Event<> OnLanguageChanged;

    // Keeps the settings (not owned; they must outlive the manager's use).
    void Initialize(const ILocalizationSettings* settings);

    // Loads the language's table and raises OnLanguageChanged; nothing when it is already current.
    // Throws std::logic_error before Initialize.
    void SetLanguage(LanguageCodes languageCode);

    // The key's text, or "[Missing] <key>" (with a warning once a table exists).
    std::string GetLocalizedValue(std::string_view key) const;
    // The key's text when the current table has it; none otherwise, without a warning (for
    // texts that have another source to fall back on).
    std::optional<std::string> TryGetLocalizedValue(std::string_view key) const;
    bool HasLocalizedValue(std::string_view key) const;

    void LoadLocalizationData();

    // Reads a language file (path relative to the data folder). A missing or unreadable file
    // gives an empty table and logs an error.
    static LocalizationCsv::Table ReadLocalizationCsv(const std::string& file);

    // "en-us", "de-de", ... ; the empty text for a value outside the enumeration.
    static std::string GetLanguageCodeValue(LanguageCodes code);
    static std::optional<LanguageCodes> GetLanguageCode(std::string_view value);

    std::optional<LanguageCodes> CurrentLanguage() const { return _currentLanguage; }
    bool HasTable() const { return _localizedKeys.has_value(); }

private:
    const ILocalizationSettings* _settings = nullptr;
    std::optional<LocalizationCsv::Table> _localizedKeys;
    std::optional<LanguageCodes> _currentLanguage;
};

} // namespace Kestrum
