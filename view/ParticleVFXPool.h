#pragma once

#include "framework/Pool.h"
#include "view/ParticleVFX.h"

namespace Vantrel::Gameplay::View
{

// A pool of effect instances copied from its template effect.
class ParticleVFXPool : public Kestrum::Pool<ParticleVFX>
{
};

} // namespace Vantrel::Gameplay::View
