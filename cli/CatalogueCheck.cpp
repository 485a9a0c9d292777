#include "cli/CatalogueCheck.h"

#include "economy/GameData.h"

namespace Vantrel::Cli
{

bool CatalogueCheck::Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
                         ContentReport& report) const
{
    // Without blocks no level can be read; that problem is already reported.
    if (puzzle == nullptr)
    {
        return false;
    }
    GameData::Load(folder, puzzle->Blocks(), report.Errors);
    return true;
}

} // namespace Vantrel::Cli
