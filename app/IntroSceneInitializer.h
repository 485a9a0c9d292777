#pragma once

#include "engine/core/Component.h"

namespace Vantrel
{

// The start-up component of the scene "Intro": enters the intro state in its first frame.
class IntroSceneInitializer final : public Engine::Component
{
protected:
    void Start() override;
};

} // namespace Vantrel
