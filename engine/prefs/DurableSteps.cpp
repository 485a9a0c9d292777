/*
 * Holds one hook in an atomic, loaded once per step so that a swap cannot null it mid-call.
 */
#include "engine/prefs/DurableSteps.h"

#include <atomic>

namespace Engine::DurableSteps
{

namespace
{
std::atomic<Hook> installed{nullptr};
} // namespace

Hook SetHook(Hook hook)
{
    return installed.exchange(hook);
}

void Reached(const char* step)
{
    if (const Hook hook = installed.load())
    {
        hook(step);
    }
}

} // namespace Engine::DurableSteps
