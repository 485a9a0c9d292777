/*
 * Names the stages of an animation: stopped, pending or running.
 */
#pragma once

#include <cstdint>

namespace Vantrel::Gameplay::View
{

enum class EAnimationState : std::int32_t
{
    Stopped = 0,
    Pending = 1,
    Running = 2
};

} // namespace Vantrel::Gameplay::View
