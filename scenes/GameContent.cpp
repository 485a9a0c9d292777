/*
 * Loads the game's content from one folder into a single GameContent, stopping with an exception
 * at the first problem found in the catalogue.
 */
#include "scenes/GameContent.h"

#include "logic/content/ContentError.h"

namespace Vantrel::Scenes
{

std::unique_ptr<GameContent> GameContent::Load(const std::filesystem::path& folder)
{
    auto content = std::make_unique<GameContent>();
    content->Folder = folder;
    content->Blocks = Gameplay::Logic::BlockLibrary::LoadFile(folder / GameData::BLOCKS_FILE);
    std::vector<Gameplay::Logic::ContentError> errors;
    // The blocks must be loaded by now, because the catalogue is read against them.
    content->Catalogue = GameData::Load(folder, *content->Blocks, errors);
    // Several errors may be collected, but only the first is reported. They are checked before the
    // null test, so a precise message wins over the general one.
    if (!errors.empty())
    {
        throw Gameplay::Logic::ContentException(errors.front());
    }
    if (content->Catalogue == nullptr)
    {
        throw Gameplay::Logic::ContentException(
            {std::string(GameData::CATALOGUE_FILE), "", "cannot be read"});
    }
    content->Products = Shop::ShopProductsData::Load(folder);
    content->DailyRewards = DailyRewardsData::Load(folder);
    content->Wheel = SpinWheelData::Load(folder);
    content->Settings = ProductSettings::Load(folder);
    // These paths are fixed here and not read from the folder.
    content->Boosters.HammerBoosterIcon = "art/ui/booster_hammer.svg";
    content->Boosters.BlockSwapBoosterIcon = "art/ui/booster_blockswap.svg";
    content->Boosters.SpikeBomboBoosterIcon = "art/ui/booster_spikebomb.svg";
    content->Boosters.ColorBlockBoosterIcon = "art/ui/booster_blockcolor.svg";
    content->Boosters.DefaultIcon = "art/ui/icon_info.svg";
    return content;
}

} // namespace Vantrel::Scenes
