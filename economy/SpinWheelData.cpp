/*
 * Turns the text of the wheel file into a checked list of slices, and translates prizes to names
 * and boosters. Load reads the file and hands its text to Parse, which checks from the outside in:
 * the root, the list, then one slice after another. The first problem ends the parse with an
 * exception, so a caller gets a whole wheel or none.
 */
#include "economy/SpinWheelData.h"

#include "logic/content/ContentReader.h"
#include "tools/EnumNames.h"

namespace Vantrel
{

using Gameplay::Logic::ContentReader;

namespace SpinWheelRewardTypeExt
{
namespace
{
// One table serves ToString, Parse and List, so the names accepted and the names printed cannot
// drift apart. A new prize needs a row here, a higher count and a case in ToBooster.
constexpr Tools::EnumNames<SpinWheelRewardType, 6> NAMES{{{{"None", SpinWheelRewardType::None},
                                                           {"Hammer", SpinWheelRewardType::Hammer},
                                                           {"BlockSwap", SpinWheelRewardType::BlockSwap},
                                                           {"SpikeBomb", SpinWheelRewardType::SpikeBomb},
                                                           {"BlockColor", SpinWheelRewardType::BlockColor},
                                                           {"Coins", SpinWheelRewardType::Coins}}}};
} // namespace

std::optional<std::string_view> ToString(SpinWheelRewardType type)
{
    return NAMES.Name(type);
}

std::optional<SpinWheelRewardType> Parse(std::string_view name)
{
    return NAMES.Parse(name);
}

std::string List()
{
    return NAMES.List();
}

Gameplay::Logic::EBoosterType ToBooster(SpinWheelRewardType type)
{
    using Gameplay::Logic::EBoosterType;
    switch (type)
    {
    case SpinWheelRewardType::Hammer:
        return EBoosterType::Hammer;
    case SpinWheelRewardType::BlockSwap:
        return EBoosterType::BlockSwap;
    case SpinWheelRewardType::SpikeBomb:
        return EBoosterType::SpikeBomb;
    case SpinWheelRewardType::BlockColor:
        return EBoosterType::BlockColor;
    // With no default label, a compiler that checks switches can point out a new prize without a
    // case. Both share the final return with values outside the enumeration.
    case SpinWheelRewardType::None:
    case SpinWheelRewardType::Coins:
        break;
    }
    return EBoosterType::None;
}
} // namespace SpinWheelRewardTypeExt

SpinWheelData SpinWheelData::Load(const std::filesystem::path& contentFolder)
{
    const std::filesystem::path file = contentFolder / FILE_NAME;
    return Parse(ContentReader::ReadText(file, contentFolder), file.string());
}

SpinWheelData SpinWheelData::Parse(const std::string& text, const std::string& fileName)
{
    const ContentReader reader(fileName);
    const nlohmann::json root = reader.ParseJson(text);
    reader.ExpectObject(root, "");
    reader.RejectUnknownFields(root, "", {"Slices"});
    const nlohmann::json& slices = reader.Require(root, "", "Slices");
    reader.ExpectArray(slices, "Slices");
    // The angle of a slice divides by the slice count, so an empty list has no layout.
    if (slices.empty())
    {
        reader.Fail("Slices", "the wheel needs at least one slice");
    }
    SpinWheelData data;
    for (std::size_t i = 0; i < slices.size(); ++i)
    {
        const std::string path = ContentReader::Index("Slices", i);
        const nlohmann::json& entry = slices[i];
        reader.ExpectObject(entry, path);
        reader.RejectUnknownFields(entry, path, {"Prize", "Amount"});
        const std::string prize = reader.RequireString(entry, path, "Prize");
        const std::optional<SpinWheelRewardType> parsed = SpinWheelRewardTypeExt::Parse(prize);
        if (!parsed)
        {
            // Fail has to throw here, because parsed is dereferenced just below.
            reader.Fail(ContentReader::Join(path, "Prize"),
                        "\"" + prize + "\" is no prize (" + SpinWheelRewardTypeExt::List() + ")");
        }
        SpinWheelSlice slice{*parsed, 0};
        // Amount is required for Coins and refused for other prizes, so an Amount of 0 in a
        // finished slice means that it pays no coins.
        if (slice.Prize == SpinWheelRewardType::Coins)
        {
            slice.Amount =
                reader.AsInt(reader.Require(entry, path, "Amount"), ContentReader::Join(path, "Amount"));
            if (slice.Amount < 1)
            {
                reader.Fail(ContentReader::Join(path, "Amount"), "a Coins slice pays at least 1 coin");
            }
        }
        else if (ContentReader::Find(entry, "Amount") != nullptr)
        {
            reader.Fail(ContentReader::Join(path, "Amount"), "only a Coins slice has an Amount");
        }
        // File order becomes wheel order. Repeated prizes are kept and raise the odds: two Hammer
        // slices among eight give 2 in 8.
        data.Slices.push_back(slice);
    }
    return data;
}

} // namespace Vantrel
