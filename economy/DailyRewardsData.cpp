#include "economy/DailyRewardsData.h"

#include "logic/content/ContentReader.h"

namespace Vantrel
{

using Gameplay::Logic::ContentReader;

namespace
{
// A localization key: lower snake case beginning "ui_".
std::string RequireKey(const ContentReader& reader, const nlohmann::json& entry, const std::string& path,
                       std::string_view field)
{
    std::string key = reader.RequireString(entry, path, field);
    bool snake = key.size() > 3 && key.rfind("ui_", 0) == 0;
    for (const char c : key)
    {
        snake = snake && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_');
    }
    if (!snake)
    {
        reader.Fail(ContentReader::Join(path, field),
                    "\"" + key + "\" is no localization key (lower snake case beginning \"ui_\")");
    }
    return key;
}

DailyRewardData ReadReward(const ContentReader& reader, const nlohmann::json& entry, const std::string& path)
{
    reader.ExpectObject(entry, path);
    reader.RejectUnknownFields(entry, path, {"RewardType", "TitleLocKey", "DescriptionLocKey", "Image"});
    DailyRewardData reward;
    const std::string type = reader.RequireString(entry, path, "RewardType");
    const std::optional<EDailyRewardType> parsed = EDailyRewardTypeExt::Parse(type);
    if (!parsed)
    {
        reader.Fail(ContentReader::Join(path, "RewardType"),
                    "\"" + type +
                        "\" is no reward (GrantCoins10, GrantCoins15, GrantCoins20, GrantCoins30, "
                        "GrantCoins40, GrantCoins50, GrantBoosterSwapBlock, GrantBoosterHammerBlock, "
                        "GrantBoosterColorBlock, GrantHeart)");
    }
    if (*parsed == EDailyRewardType::Invalid)
    {
        reader.Fail(ContentReader::Join(path, "RewardType"), "\"Invalid\" grants nothing");
    }
    reward.RewardType = *parsed;
    reward.TitleLocKey = RequireKey(reader, entry, path, "TitleLocKey");
    reward.DescriptionLocKey = RequireKey(reader, entry, path, "DescriptionLocKey");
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
    for (std::size_t i = 0; i < rewards.size(); ++i)
    {
        data.Rewards.push_back(ReadReward(reader, rewards[i], ContentReader::Index("Rewards", i)));
    }
    return data;
}

} // namespace Vantrel
