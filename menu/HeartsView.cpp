/*
 * Shows the first hearts of a row and hides the others.
 */
#include "menu/HeartsView.h"

namespace Vantrel
{

void HeartsView::SetHearts(int number)
{
    // The test comes before the decrement, so the unsigned index never wraps.
    for (std::size_t i = Hearts.size(); i-- > 0;)
    {
        if (Engine::GameObject* heart = Hearts[i].Get())
        {
            heart->SetActive(static_cast<int>(i) < number);
        }
    }
}

void HeartsView::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("Hearts", Hearts);
}

void HeartsView::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

} // namespace Vantrel
