/*
 * Loads the daily rewards just to see whether that fails: a ContentException becomes one error in
 * the report, and the result is true either way.
 */
#include "cli/DailyRewardsCheck.h"

#include "economy/DailyRewardsData.h"

namespace Vantrel::Cli
{

using Gameplay::Logic::ContentException;

bool DailyRewardsCheck::Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet*,
                            ContentReport& report) const
{
    try
    {
        DailyRewardsData::Load(folder);
    }
    catch (const ContentException& e)
    {
        report.Errors.push_back(e.Error);
    }
    return true;
}

} // namespace Vantrel::Cli
