/*
 * Turns the daily-reward JSON into a checked list of days. Load reads the text and passes it to
 * Parse, which checks the root object and then has ReadReward check and convert one entry at a
 * time. The first problem ends the parse through the reader's exception, so a caller gets a
 * complete list or none.
 */
#include "economy/DailyRewardsData.h"

#include "logic/content/ContentReader.h"

namespace Vantrel
{

using Gameplay::Logic::ContentReader;

namespace
{
DailyRewardData ReadReward(const ContentReader& reader, const nlohmann::json& entry, const std::string& path)
{
    reader.ExpectObject(entry, path);
    reader.RejectUnknownFields(entry, path, {"RewardType", "TitleLocKey", "DescriptionLocKey", "Image"});
    DailyRewardData reward;
    const std::string type = reader.RequireString(entry, path, "RewardType");
    const std::optional<EDailyRewardType> parsed = EDailyRewardTypeExt::Parse(type);
    // Fail throws, so the dereference of parsed below is reached with a value present. A new
    // reward type must be added to this message by hand.
    if (!parsed)
    {
        reader.Fail(ContentReader::Join(path, "RewardType"),
                    "\"" + type +
                        "\" is no reward (GrantCoins10, GrantCoins15, GrantCoins20, GrantCoins30, "
                        "GrantCoins40, GrantCoins50, GrantBoosterSwapBlock, GrantBoosterHammerBlock, "
                        "GrantBoosterColorBlock, GrantHeart)");
    }
    // "Invalid" is a real row of the name table and parses without trouble, so it needs a refusal
    // of its own.
    if (*parsed == EDailyRewardType::Invalid)
    {
        reader.Fail(ContentReader::Join(path, "RewardType"), "\"Invalid\" grants nothing");
    }
    reward.RewardType = *parsed;
    reward.TitleLocKey = reader.GetLocalizationKey(entry, path, "TitleLocKey", true);
    reward.DescriptionLocKey = reader.GetLocalizationKey(entry, path, "DescriptionLocKey", true);
    reward.Image = reader.GetContentPath(entry, path, "Image");
    return reward;
}
} // namespace

DailyRewardsData DailyRewardsData::Load(const std::filesystem::path& contentFolder)
{
    const std::filesystem::path file = contentFolder / FILE_NAME;
    return Parse(ContentReader::ReadText(file, contentFolder), file.string());
}

DailyRewardsData DailyRewardsData::Parse(const std::string& text, const std::string& fileName)
{
    const ContentReader reader(fileName);
    const nlohmann::json root = reader.ParseJson(text);
    reader.ExpectObject(root, "");
    reader.RejectUnknownFields(root, "", {"Rewards"});
    const nlohmann::json& rewards = reader.Require(root, "", "Rewards");
    reader.ExpectArray(rewards, "Rewards");
    if (rewards.empty())
    {
        reader.Fail("Rewards", "the streak needs at least one day");
    }
    DailyRewardsData data;
    // File order is streak order: the entry at index 2 becomes the reward of day 3, so reordering
    // entries changes what players get.
    for (std::size_t i = 0; i < rewards.size(); ++i)
    {
        data.Rewards.push_back(ReadReward(reader, rewards[i], ContentReader::Index("Rewards", i)));
    }
    return data;
}

} // namespace Vantrel
