/*
 * Draws the speed once at the start, replacing any value set before.
 */
#include "audio/Cloud.h"

#include "engine/services/Random.h"

namespace Vantrel
{

void Cloud::Start()
{
    Speed = Engine::Random::Shared().Range(SpeedRange.x, SpeedRange.y);
}

} // namespace Vantrel
