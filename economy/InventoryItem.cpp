/*
 * Changes an item's amount, adding in 64 bits so that the sum cannot overflow before it is
 * clamped.
 */
#include "economy/InventoryItem.h"

#include <algorithm>
#include <limits>

namespace Vantrel
{

void InventoryItem::ModifyAmount(int delta)
{
    const std::int64_t amount = static_cast<std::int64_t>(Amount) + delta;
    Amount = static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
    OnAmountChanged.Invoke();
}

} // namespace Vantrel
