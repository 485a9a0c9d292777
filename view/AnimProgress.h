#pragma once

#include <string>

namespace Vantrel::Gameplay::View
{

// The result of one step of an animation item.
struct AnimProgress
{
    // The item is done after this step.
    bool Finished = false;
    // Seconds of the step's time the item consumed; a sequence hands the rest to its next item.
    float UsedTime = 0.0f;

    std::string ToString() const;
};

} // namespace Vantrel::Gameplay::View
