#pragma once

#include "economy/EDailyRewardType.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel
{

// One day of the streak: what it grants and how the panel shows it.
struct DailyRewardData
{
    EDailyRewardType RewardType = EDailyRewardType::Invalid;
    // Localization keys of the reward's title and description.
    std::string TitleLocKey;
    std::string DescriptionLocKey;
    // A picture, by its path relative to the content folder; empty: none.
    std::string Image;

    friend bool operator==(const DailyRewardData&, const DailyRewardData&) = default;
};

// The daily-reward list, read from daily_rewards.json of the content folder; entry i is the
// reward of day i + 1:
//
//     {"Rewards": [{"RewardType": "GrantCoins10", "TitleLocKey": "ui_daily_reward_coins_10_title",
//                   "DescriptionLocKey": "ui_daily_reward_coins_10_description",
//                   "Image": "art/ui/daily_coins.svg"}, ...]}
//
// "Image" may be left out. A reward that grants nothing ("Invalid") is refused.
class DailyRewardsData
{
public:
    static constexpr std::string_view FILE_NAME = "daily_rewards.json";

    std::vector<DailyRewardData> Rewards;

    // Throws ContentException naming the file and the field of the first problem.
    static DailyRewardsData Load(const std::filesystem::path& contentFolder);
    static DailyRewardsData Parse(const std::string& text, const std::string& fileName);
};

} // namespace Vantrel
