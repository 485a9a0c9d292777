#include "cli/WheelCheck.h"

#include "economy/SpinWheelData.h"

namespace Vantrel::Cli
{

void WheelCheck::Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet*,
                     std::vector<Gameplay::Logic::ContentError>& errors) const
{
    try
    {
        SpinWheelData::Load(folder);
    }
    catch (const Gameplay::Logic::ContentException& e)
    {
        errors.push_back(e.Error);
    }
}

} // namespace Vantrel::Cli
