#pragma once

#include "logic/EBoosterType.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel
{

// What a slice of the spin wheel gives.
enum class SpinWheelRewardType : std::int32_t
{
    None = 0,
    Hammer = 1,
    BlockSwap = 2,
    SpikeBomb = 3,
    BlockColor = 4,
    Coins = 5
};

namespace SpinWheelRewardTypeExt
{
// "None", "Hammer", "BlockSwap", "SpikeBomb", "BlockColor", "Coins"; none outside the enumeration.
std::optional<std::string_view> ToString(SpinWheelRewardType type);
std::optional<SpinWheelRewardType> Parse(std::string_view name);
// Every name, for messages.
std::string List();
// The booster a prize gives; None for Coins and None.
Gameplay::Logic::EBoosterType ToBooster(SpinWheelRewardType type);
} // namespace SpinWheelRewardTypeExt

// One slice: its prize, and for a Coins slice how many coins.
struct SpinWheelSlice
{
    SpinWheelRewardType Prize = SpinWheelRewardType::None;
    int Amount = 0;

    friend bool operator==(const SpinWheelSlice&, const SpinWheelSlice&) = default;
};

// The wheel's slices in wheel order (slice i sits at i × 360 / count degrees), read from
// wheel.json of the content folder; each is drawn with the same chance:
//
//     {"Slices": [{"Prize": "BlockColor"}, {"Prize": "None"}, {"Prize": "Coins", "Amount": 500}, ...]}
//
// "Amount" belongs to Coins slices, which need one of at least 1.
class SpinWheelData
{
public:
    static constexpr std::string_view FILE_NAME = "wheel.json";

    // WHEEL_REWARDS.
    std::vector<SpinWheelSlice> Slices;

    // Throws ContentException naming the file and the field of the first problem.
    static SpinWheelData Load(const std::filesystem::path& contentFolder);
    static SpinWheelData Parse(const std::string& text, const std::string& fileName);
};

} // namespace Vantrel
