#pragma once

#include "logic/EBoosterType.h"

#include <string>
#include <string_view>

namespace Vantrel
{

struct DailyRewardData;
struct SpinWheelSlice;

// What the game gives, named as the shop names it, in the player's language: counted with the
// language's plural forms and number format ("300 coins", "1 heart"; "300 Münzen"), a booster by
// its product's title ("Spike Bomb"). English where a language has no text for it.
namespace RewardTexts
{

std::string Coins(int amount);
std::string Hearts(int amount);
std::string Booster(Gameplay::Logic::EBoosterType booster);

// The spin wheel's announcement: "You won a Spike Bomb!", "You won 500 coins!", or that the
// slice had no prize.
std::string Won(const SpinWheelSlice& slice);
// A daily claim's: "You claimed 10 coins.", "You claimed a Hammer.", "You claimed 1 heart."
std::string Claimed(const DailyRewardData& reward);
// An advert's, with what it granted (Coins, Hearts): "You have been granted 300 coins".
std::string Granted(std::string_view what);

// "{0}" of `text` replaced by `value` (a text of the language files taken as it is).
std::string Fill(std::string_view text, std::string_view value);

} // namespace RewardTexts

} // namespace Vantrel
