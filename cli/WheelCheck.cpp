/*
 * Loads the spin wheel data only to see whether it loads, and turns a ContentException into an
 * error in the report.
 */
#include "cli/WheelCheck.h"

#include "economy/SpinWheelData.h"

namespace Vantrel::Cli
{

bool WheelCheck::Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet*,
                     ContentReport& report) const
{
    try
    {
        SpinWheelData::Load(folder);
    }
    catch (const Gameplay::Logic::ContentException& e)
    {
        report.Errors.push_back(e.Error);
    }
    return true;
}

} // namespace Vantrel::Cli
