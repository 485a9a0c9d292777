#include "cli/DailyRewardsCheck.h"

#include "economy/DailyRewardsData.h"

namespace Vantrel::Cli
{

using Gameplay::Logic::ContentError;
using Gameplay::Logic::ContentException;

void DailyRewardsCheck::Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet*,
                            std::vector<ContentError>& errors) const
{
    try
    {
        DailyRewardsData::Load(folder);
    }
    catch (const ContentException& e)
    {
        errors.push_back(e.Error);
    }
}

} // namespace Vantrel::Cli
