#pragma once

#include "framework/localization/LanguageCodes.h"

#include <string>
#include <vector>

namespace Kestrum
{

// Where the language files lie and which languages exist.
class ILocalizationSettings
{
public:
    virtual ~ILocalizationSettings() = default;

    // The folder of the language files, relative to the read-only data folder.
    virtual std::string LocalizationFilesRoot() const = 0;
    virtual const std::vector<LanguageCodes>& AvailableLanguages() const = 0;
};

} // namespace Kestrum
