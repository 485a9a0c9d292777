/*
 * Switches paired heart objects on and off, so that each slot shows either its full or its gray
 * heart.
 */
#include "shop/ShopTimerHeartsView.h"

#include <algorithm>

namespace Vantrel::Shop
{

void ShopTimerHeartsView::SetHearts(int number)
{
    // Only slots present in both lists are touched, so lists of unequal length are not read past
    // their end. With 5 slots and number 3, slots 0 to 2 show full hearts, and 3 and 4 gray ones.
    const int slots = static_cast<int>(std::min(Hearts.size(), GrayHearts.size()));
    for (int i = slots - 1; i >= 0; --i)
    {
        const auto slot = static_cast<std::size_t>(i);
        if (Engine::GameObject* full = Hearts[slot].Get())
        {
            full->SetActive(i < number);
        }
        if (Engine::GameObject* empty = GrayHearts[slot].Get())
        {
            empty->SetActive(i >= number);
        }
    }
}

void ShopTimerHeartsView::MissingReferences(std::vector<std::string>& missing) const
{
    if (Hearts.empty() || Hearts.size() != GrayHearts.size())
    {
        missing.emplace_back("Hearts and GrayHearts (one of each per slot)");
    }
    for (const auto& heart : Hearts)
    {
        Kestrum::RequireReference(heart, "Hearts[]", missing);
    }
    for (const auto& heart : GrayHearts)
    {
        Kestrum::RequireReference(heart, "GrayHearts[]", missing);
    }
}

void ShopTimerHeartsView::OnCloned(const Engine::CloneMap& map)
{
    for (auto& heart : Hearts)
    {
        // Without the mapping, the copy would switch the hearts of the object it was cloned from.
        heart = map.Map(heart);
    }
    for (auto& heart : GrayHearts)
    {
        heart = map.Map(heart);
    }
}

} // namespace Vantrel::Shop
