/*
 * Shows a number of hearts by switching on either the full or the gray object of each slot, and
 * requires both rows to match in length.
 */
#include "shop/ShopTimerHeartsView.h"

#include <algorithm>

namespace Vantrel::Shop
{

void ShopTimerHeartsView::SetHearts(int number)
{
    // The shorter row sets the limit, so neither index runs past its end.
    const int slots = static_cast<int>(std::min(Hearts.size(), GrayHearts.size()));
    for (int i = slots - 1; i >= 0; --i)
    {
        const auto slot = static_cast<std::size_t>(i);
        if (Engine::GameObject* full = Hearts[slot].Get())
        {
            // With 5 slots and number 3, slots 0 to 2 are full and 3 and 4 gray; 0 or less turns
            // all gray, and more than 5 fills all.
            full->SetActive(i < number);
        }
        if (Engine::GameObject* empty = GrayHearts[slot].Get())
        {
            empty->SetActive(i >= number);
        }
    }
}

void ShopTimerHeartsView::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("Hearts", Hearts);
    field("GrayHearts", GrayHearts);
    field.Rule(!Hearts.empty() && Hearts.size() == GrayHearts.size(),
               "Hearts and GrayHearts (one of each per slot)");
}

void ShopTimerHeartsView::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

} // namespace Vantrel::Shop
