/*
 * Formats a step result as text, such as [Finished: True, UsedTime: 0.5].
 */
#include "view/AnimProgress.h"

#include <fmt/format.h>

namespace Vantrel::Gameplay::View
{

std::string AnimProgress::ToString() const
{
    return fmt::format("[Finished: {0}, UsedTime: {1}]", Finished ? "True" : "False", UsedTime);
}

} // namespace Vantrel::Gameplay::View
