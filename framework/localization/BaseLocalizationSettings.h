/*
 * Supplies fixed settings: the folder name, the file pattern and the languages on offer.
 */
#pragma once

#include "framework/localization/ILocalizationSettings.h"

#include <string>
#include <vector>

namespace Vantrel
{

// The game's language files: "Localization/<file code>.csv" in the data folder.
class BaseLocalizationSettings final : public Kestrum::ILocalizationSettings
{
public:
    static constexpr const char* LOCALIZATION_ROOT = "Localization";
    static constexpr const char* EXTENSION_PATTERN = "*.csv";

    std::string LocalizationFilesRoot() const override { return LOCALIZATION_ROOT; }
    // The reference points into this object and is valid only while it lives.
    const std::vector<Kestrum::LanguageCodes>& AvailableLanguages() const override
    {
        return _availableLanguages;
    }
    std::string LocalizationFileExtensionPattern() const { return EXTENSION_PATTERN; }

private:
    // Only these are offered; fr_fr, it_it and zh_cn exist in LanguageCodes but are not listed.
    std::vector<Kestrum::LanguageCodes> _availableLanguages{
        Kestrum::LanguageCodes::en_us, Kestrum::LanguageCodes::de_de, Kestrum::LanguageCodes::pl_pl};
};

} // namespace Vantrel
