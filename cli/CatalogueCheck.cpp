#include "cli/CatalogueCheck.h"

#include "economy/GameData.h"

namespace Vantrel::Cli
{

void CatalogueCheck::Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
                         std::vector<Gameplay::Logic::ContentError>& errors) const
{
    // Without blocks no level can be read; that problem is already reported.
    if (puzzle != nullptr)
    {
        GameData::Load(folder, puzzle->Blocks(), errors);
    }
}

} // namespace Vantrel::Cli
