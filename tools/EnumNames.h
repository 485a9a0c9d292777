#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Vantrel::Tools
{

// The names an enumeration's values go by in data files and messages, as a fixed table:
//
//     constexpr Tools::EnumNames<EBoosterType, 2> NAMES{{{{"Hammer", EBoosterType::Hammer},
//                                                         {"BlockSwap", EBoosterType::BlockSwap}}}};
//     NAMES.Parse("Hammer");   // EBoosterType::Hammer
//     NAMES.List();            // "Hammer, BlockSwap"
template <typename TEnum, std::size_t N> struct EnumNames
{
    std::array<std::pair<std::string_view, TEnum>, N> Entries;

    // The value of the exact (case-sensitive) name; none for anything else.
    constexpr std::optional<TEnum> Parse(std::string_view name) const
    {
        for (const auto& [text, value] : Entries)
        {
            if (text == name)
            {
                return value;
            }
        }
        return std::nullopt;
    }

    // The value's name; none for a value the table does not hold.
    constexpr std::optional<std::string_view> Name(TEnum value) const
    {
        for (const auto& [text, entry] : Entries)
        {
            if (entry == value)
            {
                return text;
            }
        }
        return std::nullopt;
    }

    // Every name, in table order, separated by ", ".
    std::string List() const
    {
        std::string list;
        for (const auto& entry : Entries)
        {
            list += (list.empty() ? "" : ", ") + std::string(entry.first);
        }
        return list;
    }
};

} // namespace Vantrel::Tools
