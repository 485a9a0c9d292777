/*
 * Shows a count by switching a row of objects on and off, skipping handles that yield no object.
 */
#include "ui/HeartsView.h"

namespace Vantrel
{

void HeartsView::SetHearts(int number)
{
    for (std::size_t i = Hearts.size(); i-- > 0;)
    {
        if (Engine::GameObject* heart = Hearts[i].Get())
        {
            // The signed comparison makes a negative number hide every heart instead of becoming a
            // huge unsigned value.
            heart->SetActive(static_cast<int>(i) < number);
        }
    }
}

void HeartsView::MissingReferences(std::vector<std::string>& missing) const
{
    if (Hearts.empty())
    {
        missing.emplace_back("Hearts");
    }
    for (const auto& heart : Hearts)
    {
        Kestrum::RequireReference(heart, "Hearts[]", missing);
    }
}

void HeartsView::OnCloned(const Engine::CloneMap& map)
{
    for (auto& heart : Hearts)
    {
        heart = map.Map(heart);
    }
}

} // namespace Vantrel
