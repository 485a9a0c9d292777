#pragma once

#include "engine/core/Component.h"

namespace Vantrel
{

// The start-up component of the scene "MainMenu": enters the main-menu state in its first frame.
class MainMenuSceneInitializer final : public Engine::Component
{
protected:
    void Start() override;
};

} // namespace Vantrel
