#pragma once

namespace Engine
{
class Transform;
}

namespace Vantrel::Gameplay::View
{
class ParticleVFX;
}

namespace Vantrel::Scenes
{

// The particle effects of blocks leaving the board, one template per effect pool of the effects
// manager. Each effect is one particle system tinted by the block's group (the effect's
// ParticleSystem) and a few untinted ones beside it, all starting when the effect is activated;
// the tinted one lasts longest, so its end is the effect's end.
enum class EBlockEffect
{
    Default,
    Line,
    CrossBomb,
    RectBomb,
    Firecracker,
    ColorCandy,
    Bubble,
    Chocolate
};

class EffectTemplates
{
public:
    // An inactive template under parent.
    static Gameplay::View::ParticleVFX* Build(EBlockEffect effect, Engine::Transform* parent);
};

} // namespace Vantrel::Scenes
