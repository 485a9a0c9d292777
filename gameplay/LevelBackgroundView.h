#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace Vantrel::Gameplay::Visuals
{

// The region's pictures behind the board: the landscape and the softer surface under the board.
class LevelBackgroundView final : public Engine::Component
{
public:
    LevelBackgroundView() = default;
    LevelBackgroundView(const LevelBackgroundView& other) = default;

    Engine::Handle<Engine::SpriteRenderer> BackgroundImage;
    Engine::Handle<Engine::SpriteRenderer> SurfaceImage;

    // Shows the current level's region pictures (a level outside the catalogue keeps what it has).
    void OnGameLogicInitialized();

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vantrel::Gameplay::Visuals
