#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"

namespace Vantrel::Gameplay::View
{

// A pooled particle effect: the engine particle system that plays it (usually on the same
// object; it plays when the effect is activated and stops by itself).
class ParticleVFX : public Engine::Component
{
public:
    Engine::Handle<Engine::ParticleSystem> ParticleSystem;

protected:
    void OnCloned(const Engine::CloneMap& map) override { ParticleSystem = map.Map(ParticleSystem); }
};

} // namespace Vantrel::Gameplay::View
