#include "scenes/EffectTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "scenes/BoardArt.h"
#include "view/ParticleVFX.h"

#include <string>
#include <vector>

namespace Vantrel::Scenes
{

using Engine::Color;
using Engine::Vector2;

namespace
{
// One particle system of an effect, as a description.
struct Emitter
{
    std::string_view Sprite;
    int Burst = 10;
    Vector2 Speed{1.5f, 3.5f};
    Vector2 Lifetime{0.35f, 0.6f};
    Vector2 Size{0.2f, 0.4f};
    float Gravity = -4.0f;
    float Drag = 0.0f;
    float EndSize = 0.3f;
    float EndAlpha = 0.0f;
    int Directions = 0;
    float DirectionOffset = 0.0f;
    float Spread = 0.0f;
    bool Align = false;
    float Aspect = 1.0f;
    Vector2 Spin{0.0f, 0.0f};
    float Radius = 0.0f;
    Color Tint = Color::White();
    std::vector<Color> Palette = {};
    float Rate = 0.0f;
    float Duration = 0.1f;
};

// The effects: the tinted emitter first, then the others.
std::vector<Emitter> Describe(EBlockEffect effect)
{
    const Color gold = Color::FromHex(0xFFE9A8);
    switch (effect)
    {
    case EBlockEffect::Default:
        return {{.Sprite = BoardArt::PUFF,
                 .Burst = 7,
                 .Speed = {1.2f, 2.6f},
                 .Lifetime = {0.4f, 0.55f},
                 .Size = {0.35f, 0.6f},
                 .Gravity = -1.0f,
                 .Drag = 3.0f,
                 .EndSize = 1.4f,
                 .Spin = {-90.0f, 90.0f},
                 .Radius = 0.15f},
                {.Sprite = BoardArt::SPARK,
                 .Burst = 6,
                 .Speed = {3.0f, 5.0f},
                 .Lifetime = {0.25f, 0.4f},
                 .Size = {0.14f, 0.24f},
                 .Gravity = -6.0f,
                 .Drag = 1.5f,
                 .Align = true,
                 .Aspect = 2.0f,
                 .Tint = gold}};
    case EBlockEffect::Line:
        return {{.Sprite = BoardArt::BEAM,
                 .Burst = 8,
                 .Speed = {13.0f, 17.0f},
                 .Lifetime = {0.4f, 0.5f},
                 .Size = {0.35f, 0.5f},
                 .Gravity = 0.0f,
                 .EndSize = 1.0f,
                 .Directions = 4,
                 .Align = true,
                 .Aspect = 4.0f},
                {.Sprite = BoardArt::GLOW,
                 .Burst = 1,
                 .Speed = {0.0f, 0.0f},
                 .Lifetime = {0.3f, 0.3f},
                 .Size = {1.3f, 1.3f},
                 .Gravity = 0.0f,
                 .EndSize = 2.2f},
                {.Sprite = BoardArt::SPARK,
                 .Burst = 10,
                 .Speed = {2.5f, 6.0f},
                 .Lifetime = {0.2f, 0.35f},
                 .Size = {0.12f, 0.2f},
                 .Gravity = -5.0f,
                 .Align = true,
                 .Aspect = 2.0f,
                 .Tint = gold}};
    case EBlockEffect::CrossBomb:
        return {{.Sprite = BoardArt::BEAM,
                 .Burst = 12,
                 .Speed = {14.0f, 18.0f},
                 .Lifetime = {0.45f, 0.55f},
                 .Size = {0.45f, 0.6f},
                 .Gravity = 0.0f,
                 .EndSize = 1.0f,
                 .Directions = 4,
                 .Align = true,
                 .Aspect = 4.0f},
                {.Sprite = BoardArt::RING,
                 .Burst = 1,
                 .Speed = {0.0f, 0.0f},
                 .Lifetime = {0.35f, 0.35f},
                 .Size = {0.8f, 0.8f},
                 .Gravity = 0.0f,
                 .EndSize = 3.5f},
                {.Sprite = BoardArt::GLOW,
                 .Burst = 1,
                 .Speed = {0.0f, 0.0f},
                 .Lifetime = {0.35f, 0.35f},
                 .Size = {1.6f, 1.6f},
                 .Gravity = 0.0f,
                 .EndSize = 2.4f}};
    case EBlockEffect::RectBomb:
        return {{.Sprite = BoardArt::RING,
                 .Burst = 2,
                 .Speed = {0.0f, 0.0f},
                 .Lifetime = {0.45f, 0.55f},
                 .Size = {0.8f, 1.0f},
                 .Gravity = 0.0f,
                 .EndSize = 4.5f},
                {.Sprite = BoardArt::SHARD,
                 .Burst = 14,
                 .Speed = {3.0f, 6.0f},
                 .Lifetime = {0.35f, 0.5f},
                 .Size = {0.16f, 0.3f},
                 .Gravity = -8.0f,
                 .Drag = 1.0f,
                 .Spin = {-400.0f, 400.0f},
                 .Tint = gold},
                {.Sprite = BoardArt::GLOW,
                 .Burst = 1,
                 .Speed = {0.0f, 0.0f},
                 .Lifetime = {0.3f, 0.3f},
                 .Size = {2.0f, 2.0f},
                 .Gravity = 0.0f,
                 .EndSize = 1.8f}};
    case EBlockEffect::Firecracker:
        return {{.Sprite = BoardArt::SPARK,
                 .Burst = 16,
                 .Speed = {2.5f, 6.5f},
                 .Lifetime = {0.45f, 0.7f},
                 .Size = {0.16f, 0.3f},
                 .Gravity = -5.0f,
                 .Drag = 1.2f,
                 .Align = true,
                 .Aspect = 2.5f,
                 .Rate = 40.0f,
                 .Duration = 0.25f},
                {.Sprite = BoardArt::STAR,
                 .Burst = 8,
                 .Speed = {1.5f, 4.0f},
                 .Lifetime = {0.35f, 0.55f},
                 .Size = {0.2f, 0.32f},
                 .Gravity = -3.0f,
                 .Spin = {-300.0f, 300.0f},
                 .Tint = gold}};
    case EBlockEffect::ColorCandy:
        return {{.Sprite = BoardArt::CONFETTI,
                 .Burst = 36,
                 .Speed = {2.5f, 7.5f},
                 .Lifetime = {0.7f, 1.1f},
                 .Size = {0.18f, 0.3f},
                 .Gravity = -3.5f,
                 .Drag = 1.6f,
                 .EndSize = 0.8f,
                 .EndAlpha = 0.2f,
                 .Spin = {-540.0f, 540.0f},
                 .Palette = {Color::FromHex(0xFF5A5A), Color::FromHex(0xFFC940), Color::FromHex(0x62D26F),
                             Color::FromHex(0x4FA8FF), Color::FromHex(0xB77CFF), Color::FromHex(0xFF8AD0)}},
                {.Sprite = BoardArt::GLOW,
                 .Burst = 1,
                 .Speed = {0.0f, 0.0f},
                 .Lifetime = {0.5f, 0.5f},
                 .Size = {2.2f, 2.2f},
                 .Gravity = 0.0f,
                 .EndSize = 2.0f},
                {.Sprite = BoardArt::STAR,
                 .Burst = 10,
                 .Speed = {2.0f, 5.0f},
                 .Lifetime = {0.4f, 0.7f},
                 .Size = {0.2f, 0.34f},
                 .Gravity = -2.0f,
                 .Drag = 1.0f,
                 .Spin = {-300.0f, 300.0f},
                 .Tint = gold},
                {.Sprite = BoardArt::RING,
                 .Burst = 1,
                 .Speed = {0.0f, 0.0f},
                 .Lifetime = {0.45f, 0.45f},
                 .Size = {1.0f, 1.0f},
                 .Gravity = 0.0f,
                 .EndSize = 5.0f}};
    case EBlockEffect::Bubble:
        return {{.Sprite = BoardArt::BUBBLE_POP,
                 .Burst = 1,
                 .Speed = {0.0f, 0.0f},
                 .Lifetime = {0.35f, 0.35f},
                 .Size = {0.9f, 0.9f},
                 .Gravity = 0.0f,
                 .EndSize = 1.6f,
                 .Palette = {Color::FromHex(0xCFEFFF)}},
                {.Sprite = BoardArt::GLOW,
                 .Burst = 8,
                 .Speed = {1.5f, 3.0f},
                 .Lifetime = {0.25f, 0.35f},
                 .Size = {0.1f, 0.18f},
                 .Gravity = -2.0f,
                 .Tint = Color::FromHex(0xDDF4FF)}};
    case EBlockEffect::Chocolate:
        return {{.Sprite = BoardArt::SHARD,
                 .Burst = 10,
                 .Speed = {2.0f, 4.5f},
                 .Lifetime = {0.45f, 0.65f},
                 .Size = {0.18f, 0.32f},
                 .Gravity = -9.0f,
                 .Drag = 0.5f,
                 .EndSize = 0.7f,
                 .EndAlpha = 0.4f,
                 .Spin = {-360.0f, 360.0f},
                 .Palette = {Color::FromHex(0x7A4A26), Color::FromHex(0x5A3418)}},
                {.Sprite = BoardArt::PUFF,
                 .Burst = 4,
                 .Speed = {0.5f, 1.5f},
                 .Lifetime = {0.35f, 0.45f},
                 .Size = {0.4f, 0.6f},
                 .Gravity = 0.0f,
                 .Drag = 2.0f,
                 .EndSize = 1.5f,
                 .Tint = Color::FromHex(0xC9A27E)}};
    }
    return {};
}

Engine::ParticleSystem* AddEmitter(Engine::GameObject* object, const Emitter& e)
{
    auto* system = object->AddComponent<Engine::ParticleSystem>();
    system->SetSprite(std::string(e.Sprite));
    system->BurstCount = e.Burst;
    system->MaxParticles = e.Burst + static_cast<int>(e.Rate * e.Duration) + 2;
    system->SpeedRange = e.Speed;
    system->LifetimeRange = e.Lifetime;
    system->SizeRange = e.Size;
    system->Gravity = e.Gravity;
    system->Drag = e.Drag;
    system->EndSizeFactor = e.EndSize;
    system->EndAlpha = e.EndAlpha;
    system->Directions = e.Directions;
    system->DirectionOffset = e.DirectionOffset;
    system->DirectionSpread = e.Spread;
    system->AlignToVelocity = e.Align;
    system->Aspect = e.Aspect;
    system->AngularVelocityRange = e.Spin;
    system->StartRotationRange = {e.Spin.x == 0.0f ? 0.0f : -180.0f, e.Spin.x == 0.0f ? 0.0f : 180.0f};
    system->SpawnRadius = e.Radius;
    system->StartColor = e.Tint;
    system->Palette = e.Palette;
    system->EmissionRate = e.Rate;
    system->Duration = e.Duration;
    system->SortingOrder = 1; // over the board
    return system;
}

const char* NameOf(EBlockEffect effect)
{
    switch (effect)
    {
    case EBlockEffect::Default:
        return "DefaultVFX";
    case EBlockEffect::Line:
        return "LineVFX";
    case EBlockEffect::CrossBomb:
        return "CrossBombVFX";
    case EBlockEffect::RectBomb:
        return "RectBombVFX";
    case EBlockEffect::Firecracker:
        return "FirecrackerVFX";
    case EBlockEffect::ColorCandy:
        return "ColorCandyVFX";
    case EBlockEffect::Bubble:
        return "BubbleVFX";
    case EBlockEffect::Chocolate:
        return "ChocolateVFX";
    }
    return "VFX";
}
} // namespace

Gameplay::View::ParticleVFX* EffectTemplates::Build(EBlockEffect effect, Engine::Transform* parent)
{
    Engine::GameObject* root = Engine::GameObject::Create(NameOf(effect), parent);
    root->SetActive(false);
    auto* vfx = root->AddComponent<Gameplay::View::ParticleVFX>();
    const std::vector<Emitter> emitters = Describe(effect);
    for (std::size_t i = 0; i < emitters.size(); ++i)
    {
        Engine::GameObject* holder =
            i == 0 ? root : Engine::GameObject::Create(std::string(emitters[i].Sprite), root->GetTransform());
        Engine::ParticleSystem* system = AddEmitter(holder, emitters[i]);
        if (i == 0)
        {
            vfx->ParticleSystem = system;
        }
    }
    return vfx;
}

} // namespace Vantrel::Scenes
