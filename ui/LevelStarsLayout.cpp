/*
 * Lays out three star boxes and then hands their pictures to a LevelStarsHandler, with
 * StarsRowParts carrying the handles from one step to the other. The row has to be built before
 * MakeStarsHandler, which adds the component to parts.Stars.
 */
#include "ui/LevelStarsLayout.h"

#include "uikit/UiParts.h"

#include <string>

namespace Vantrel
{

using namespace UiKit;

UiNode StarsRow(StarsRowParts& parts)
{
    UiNode row = std::move(Box("Stars").Size(700, 230).Row(24).Bind(parts.Stars));
    const float sizes[3] = {170, 210, 170};
    const float lifts[3] = {-12, 12, -12};
    for (int i = 0; i < 3; ++i)
    {
        row.Add(
            std::move(Box("Star" + std::to_string(i + 1))
                          .Size(sizes[i], sizes[i])
                          .At(Anchor::Center, 0, lifts[i])
                          .Children({
                              Picture("Gray", Theme::Art::StarEmpty, sizes[i], sizes[i]).Bind(parts.Gray[i]),
                              Picture("Gold", Theme::Art::Star, sizes[i], sizes[i]).Bind(parts.Gold[i]),
                          })));
    }
    return row;
}

LevelStarsHandler* MakeStarsHandler(StarsRowParts& parts)
{
    auto* stars = parts.Stars->AddComponent<LevelStarsHandler>();
    // Index order matters: the handler compares GoldStars[i] with threshold i, and its reference
    // rule asks for three gold entries.
    for (int i = 0; i < 3; ++i)
    {
        stars->GrayStars.emplace_back(parts.Gray[i]);
        stars->GoldStars.emplace_back(parts.Gold[i]);
    }
    return stars;
}

} // namespace Vantrel
