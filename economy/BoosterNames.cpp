#include "economy/BoosterNames.h"

namespace Vantrel::BoosterNames
{

using Gameplay::Logic::EBoosterType;

namespace
{
struct Name
{
    std::string_view Text;
    EBoosterType Value;
};
constexpr Name NAMES[] = {{"Hammer", EBoosterType::Hammer},
                          {"BlockSwap", EBoosterType::BlockSwap},
                          {"SpikeBomb", EBoosterType::SpikeBomb},
                          {"BlockColor", EBoosterType::BlockColor}};
} // namespace

std::optional<EBoosterType> Parse(std::string_view name)
{
    for (const Name& entry : NAMES)
    {
        if (entry.Text == name)
        {
            return entry.Value;
        }
    }
    return std::nullopt;
}

const char* ToString(EBoosterType booster)
{
    for (const Name& entry : NAMES)
    {
        if (entry.Value == booster)
        {
            return entry.Text.data();
        }
    }
    return "None";
}

const char* List()
{
    return "Hammer, BlockSwap, SpikeBomb, BlockColor";
}

} // namespace Vantrel::BoosterNames
