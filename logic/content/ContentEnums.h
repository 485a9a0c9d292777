/*
 * Turns names in content files into enumeration values. Parse compares the JSON string with
 * ToString of each value in the list it is given, so ToString fixes the accepted spellings and the
 * list fixes which values a file may use.
 */
#pragma once

#include "logic/BoardEnums.h"
#include "logic/Condition.h"
#include "logic/content/ContentReader.h"

#include <array>
#include <string>

namespace Vantrel::Gameplay::Logic
{

// The enumeration values that content files may name, in declaration order.
struct ContentEnums
{
    // The array sizes are written by hand. A new value needs both an entry and a higher count: a
    // count above the number of entries would pad the array with zero values.
    static constexpr std::array<ELayerID, 3> LAYERS{ELayerID::Back, ELayerID::Main, ELayerID::Over};
    static constexpr std::array<EBlockGroup, 12> GROUPS{
        EBlockGroup::Blue,  EBlockGroup::Green,   EBlockGroup::Red,    EBlockGroup::Grey,
        EBlockGroup::Pink,  EBlockGroup::Purple,  EBlockGroup::Yellow, EBlockGroup::Brown,
        EBlockGroup::Black, EBlockGroup::Special, EBlockGroup::Multi,  EBlockGroup::Droppable};
    static constexpr std::array<EBlockType, 14> TYPES{
        EBlockType::Background,   EBlockType::Animal,         EBlockType::StaticBlocker,
        EBlockType::VerticalBomb, EBlockType::HorizontalBomb, EBlockType::CrossBomb,
        EBlockType::RectBomb,     EBlockType::Firecracker,    EBlockType::ColorCandy,
        EBlockType::Droppable,    EBlockType::SpikeBomb,      EBlockType::Bubble,
        EBlockType::Chocolate,    EBlockType::ChocolateLogo};
    static constexpr std::array<EConditionType, 2> CONDITIONS{EConditionType::Remove,
                                                              EConditionType::FillBoard};

    // The value named by `value` (a string), or a ContentException listing the known names.
    template <typename E, std::size_t N>
    static E Parse(const ContentReader& reader, const nlohmann::json& value, const std::string& path,
                   const std::array<E, N>& values, std::string_view kind)
    {
        const std::string name = reader.AsString(value, path);
        std::string known;
        for (const E candidate : values)
        {
            // The match is exact, including upper and lower case.
            if (ToString(candidate) == name)
            {
                return candidate;
            }
            // Names are gathered during the search, so the list is complete by the time the search
            // has failed.
            known += (known.empty() ? "" : ", ") + std::string(ToString(candidate));
        }
        // Fail is declared noreturn, which is why no return follows.
        reader.Fail(path, "unknown " + std::string(kind) + " '" + ContentReader::Printable(name) +
                              "' (expected one of: " + known + ")");
    }
};

} // namespace Vantrel::Gameplay::Logic
