#pragma once

#include "economy/BoosterVisualData.h"
#include "economy/DailyRewardsData.h"
#include "economy/GameData.h"
#include "economy/ProductSettings.h"
#include "economy/SpinWheelData.h"
#include "logic/content/BlockLibrary.h"
#include "shop/ShopProductsData.h"

#include <filesystem>
#include <memory>

namespace Vantrel::Scenes
{

// The game's read-only data, loaded before the first scene (as a phone build reads its packed
// data): the block kinds, the level catalogue, the shop catalogue, the daily rewards, the wheel's
// slices, the product's settings and the booster pictures. It outlives every scene.
struct GameContent
{
    std::filesystem::path Folder;
    std::unique_ptr<Gameplay::Logic::BlockLibrary> Blocks;
    std::unique_ptr<GameData> Catalogue;
    Shop::ShopProductsData Products;
    DailyRewardsData DailyRewards;
    SpinWheelData Wheel;
    ProductSettings Settings;
    BoosterVisualData Boosters;

    // Throws ContentException naming the file and place of the first problem.
    static std::unique_ptr<GameContent> Load(const std::filesystem::path& folder);
};

} // namespace Vantrel::Scenes
