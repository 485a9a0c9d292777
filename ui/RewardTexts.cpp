/*
 * Words the announcements for a wheel prize, a daily claim and an advert's reward. Coins, Hearts
 * and Booster name what was given, and Won, Claimed and Granted set such a name into a localized
 * sentence through Fill. The sentences have an English text to fall back on.
 */
#include "ui/RewardTexts.h"

#include "economy/BoosterNames.h"
#include "economy/DailyRewardsData.h"
#include "economy/DailyRewardsManager.h"
#include "economy/SpinWheel.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedNumbers.h"
#include "framework/localization/LocalizedOr.h"

namespace Vantrel::RewardTexts
{

using Gameplay::Logic::EBoosterType;

namespace
{
constexpr const char* COINS_KEY = "ui_reward_coins";
// The singular form stands before the bar, the plural after it.
constexpr const char* COINS_FORMS = "{0} coin|{0} coins";
constexpr const char* HEARTS_KEY = "ui_reward_hearts";
constexpr const char* HEARTS_FORMS = "{0} heart|{0} hearts";
constexpr const char* WON_BOOSTER_KEY = "ui_wheel_prize_won";
constexpr const char* WON_COINS_KEY = "ui_wheel_prize_won_coins";
constexpr const char* NO_PRIZE_KEY = "ui_wheel_no_prize";
constexpr const char* CLAIMED_KEY = "ui_daily_reward_claimed_message";
constexpr const char* CLAIMED_TEXT = "You claimed {0}.";
constexpr const char* CLAIMED_BOOSTER_KEY = "ui_daily_reward_claimed_item";
constexpr const char* CLAIMED_BOOSTER_TEXT = "You claimed a {0}.";
constexpr const char* GRANTED_KEY = "ui_ad_reward_granted";
constexpr const char* GRANTED_TEXT = "You have been granted {0}";
} // namespace

std::string Fill(std::string_view text, std::string_view value)
{
    std::string filled;
    // Copies the text up to a mark, then the value, and goes on 3 characters later, the length of
    // "{0}". "You won {0}!" with "500 coins" becomes "You won ", "500 coins" and "!". The value is
    // not searched, so a "{0}" inside it stays, and a text without a mark comes back unchanged.
    for (std::size_t at = 0;;)
    {
        const std::size_t mark = text.find("{0}", at);
        filled.append(text.substr(at, mark == std::string_view::npos ? mark : mark - at));
        if (mark == std::string_view::npos)
        {
            return filled;
        }
        filled.append(value);
        // After a mark at the very end this equals the text's size, which substr accepts and
        // answers with an empty tail.
        at = mark + 3;
    }
}

std::string Coins(int amount)
{
    return Kestrum::LocalizedCount(COINS_KEY, amount, COINS_FORMS);
}

std::string Hearts(int amount)
{
    return Kestrum::LocalizedCount(HEARTS_KEY, amount, HEARTS_FORMS);
}

std::string Booster(EBoosterType booster)
{
    return Kestrum::LocalizedOr(BoosterNames::TitleKey(booster), BoosterNames::EnglishTitle(booster));
}

std::string Won(const SpinWheelSlice& slice)
{
    switch (slice.Prize)
    {
    case SpinWheelRewardType::None:
        return Kestrum::LocalizedOr(NO_PRIZE_KEY, SpinWheel::NO_PRIZE_MESSAGE);
    case SpinWheelRewardType::Coins:
        return Fill(Kestrum::LocalizedOr(WON_COINS_KEY, SpinWheel::COINS_PRIZE_MESSAGE), Coins(slice.Amount));
    // The boosters are listed instead of using a default, so a compiler can warn when a new prize
    // type is not handled. They share the sentence below.
    case SpinWheelRewardType::Hammer:
    case SpinWheelRewardType::BlockSwap:
    case SpinWheelRewardType::SpikeBomb:
    case SpinWheelRewardType::BlockColor:
        break;
    }
    return Fill(Kestrum::LocalizedOr(WON_BOOSTER_KEY, SpinWheel::PRIZE_MESSAGE),
                Booster(SpinWheelRewardTypeExt::ToBooster(slice.Prize)));
}

std::string Claimed(const DailyRewardData& reward)
{
    const DailyRewardGrant grant = DailyRewardsManager::GetGrant(reward.RewardType);
    // A booster is checked first because its sentence has an article and no count.
    if (grant.Booster != EBoosterType::None)
    {
        return Fill(Kestrum::LocalizedOr(CLAIMED_BOOSTER_KEY, CLAIMED_BOOSTER_TEXT), Booster(grant.Booster));
    }
    // Coins come before hearts, so a grant with both would name the coins only. A grant with
    // neither is named by the reward's own title.
    const std::string what =
        grant.Coins != 0    ? Coins(grant.Coins)
        : grant.Hearts != 0 ? Hearts(grant.Hearts)
                            : Kestrum::LocalizationManager::Instance().GetLocalizedValue(reward.TitleLocKey);
    return Fill(Kestrum::LocalizedOr(CLAIMED_KEY, CLAIMED_TEXT), what);
}

std::string Granted(std::string_view what)
{
    // The phrase arrives already counted and translated, so it goes in as it is.
    return Fill(Kestrum::LocalizedOr(GRANTED_KEY, GRANTED_TEXT), what);
}

} // namespace Vantrel::RewardTexts
