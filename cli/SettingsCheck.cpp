/*
 * Loads the product settings only to see whether they load: the result is dropped, and a
 * ContentException becomes an error in the report.
 */
#include "cli/SettingsCheck.h"

#include "economy/ProductSettings.h"

namespace Vantrel::Cli
{

using Gameplay::Logic::ContentException;

bool SettingsCheck::Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet*,
                        ContentReport& report) const
{
    try
    {
        ProductSettings::Load(folder);
    }
    catch (const ContentException& e)
    {
        report.Errors.push_back(e.Error);
    }
    return true;
}

} // namespace Vantrel::Cli
