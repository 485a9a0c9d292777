/*
 * Draws the cloud's speed once, when the component starts.
 */
#include "menu/Cloud.h"

#include "engine/services/RandomGenerator.h"

namespace Vantrel
{

void Cloud::Start()
{
    Speed = Engine::RandomGenerator::Shared().Range(SpeedRange.x, SpeedRange.y);
}

} // namespace Vantrel
