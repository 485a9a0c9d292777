/*
 * Builds the particle templates played when blocks leave the board. A fixed table gives each
 * effect a list of emitters, and Build turns that list into one inactive tree, with the first
 * emitter on the root beside ParticleVFX and each later one on a child object of its own. The
 * place in the list matters: only the first system is handed to ParticleVFX, and its longest
 * lifetime is never below that of the others. Start rotation, duration and particle limit are not
 * left to the table alone but adjusted as each system is added.
 */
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
// One particle system of an effect: its picture and its settings. Spinning particles start at
// any angle; a system without emission is a burst alone; room is made for what it emits.
struct Emitter
{
    // A view and not a copy, which holds because the BoardArt constants are literals that last for
    // the whole run.
    std::string_view Sprite;
    // The table names these fields in their declared order, as designated initialisers demand. A
    // field left out keeps its ParticleSettings default.
    Engine::ParticleSettings Particles;
};

// The effects: the tinted emitter first, then the others.
std::vector<Emitter> Describe(EBlockEffect effect)
{
    // Given only to later emitters, since the first one takes its colour from the block's group.
    const Color gold = Color::FromHex(0xFFE9A8);
    // Each case returns its whole list. There is no default label, so a compiler that checks enum
    // switches can point out a new effect without an entry.
    switch (effect)
    {
    case EBlockEffect::Default:
        // The puffs swell as they go: sizes of 0.35 to 0.6 times 1.4 end at 0.49 to 0.84. The
        // sparks are gone by 0.4 seconds, the shortest life a puff can have, so the tinted puffs
        // close the effect.
        return {{.Sprite = BoardArt::PUFF,
                 .Particles = {.BurstCount = 7,
                               .SpeedRange = {1.2f, 2.6f},
                               .LifetimeRange = {0.4f, 0.55f},
                               .SizeRange = {0.35f, 0.6f},
                               .Gravity = -1.0f,
                               .Drag = 3.0f,
                               .EndSizeFactor = 1.4f,
                               .AngularVelocityRange = {-90.0f, 90.0f},
                               .SpawnRadius = 0.15f}},
                {.Sprite = BoardArt::SPARK,
                 .Particles = {.BurstCount = 6,
                               .SpeedRange = {3.0f, 5.0f},
                               .LifetimeRange = {0.25f, 0.4f},
                               .SizeRange = {0.14f, 0.24f},
                               .Gravity = -6.0f,
                               .Drag = 1.5f,
                               .AlignToVelocity = true,
                               .Aspect = 2.0f,
                               .StartColor = gold}}};
    case EBlockEffect::Line:
        // The burst of 8 is a multiple of the 4 directions, so the beams can be shared out evenly;
        // keep it so when changing either number. Zero gravity keeps their course straight. Speed
        // times lifetime gives a reach of 5.2 (13 x 0.4) to 8.5 (17 x 0.5) units before any drag.
        return {{.Sprite = BoardArt::BEAM,
                 .Particles = {.BurstCount = 8,
                               .SpeedRange = {13.0f, 17.0f},
                               .LifetimeRange = {0.4f, 0.5f},
                               .SizeRange = {0.35f, 0.5f},
                               .Gravity = 0.0f,
                               .EndSizeFactor = 1.0f,
                               .Directions = 4,
                               .AlignToVelocity = true,
                               .Aspect = 4.0f}},
                {.Sprite = BoardArt::GLOW,
                 .Particles = {.BurstCount = 1,
                               .SpeedRange = {0.0f, 0.0f},
                               .LifetimeRange = {0.3f, 0.3f},
                               .SizeRange = {1.3f, 1.3f},
                               .Gravity = 0.0f,
                               .EndSizeFactor = 2.2f}},
                {.Sprite = BoardArt::SPARK,
                 .Particles = {.BurstCount = 10,
                               .SpeedRange = {2.5f, 6.0f},
                               .LifetimeRange = {0.2f, 0.35f},
                               .SizeRange = {0.12f, 0.2f},
                               .Gravity = -5.0f,
                               .AlignToVelocity = true,
                               .Aspect = 2.0f,
                               .StartColor = gold}}};
    case EBlockEffect::CrossBomb:
        // A stronger form of the line effect: 12 beams over 4 directions, reaching 6.3 (14 x 0.45)
        // to 9.9 (18 x 0.55) units before any drag. The ring and the glow do not move, so only
        // their growth shows, from 0.8 to 2.8 and from 1.6 to 3.84.
        return {{.Sprite = BoardArt::BEAM,
                 .Particles = {.BurstCount = 12,
                               .SpeedRange = {14.0f, 18.0f},
                               .LifetimeRange = {0.45f, 0.55f},
                               .SizeRange = {0.45f, 0.6f},
                               .Gravity = 0.0f,
                               .EndSizeFactor = 1.0f,
                               .Directions = 4,
                               .AlignToVelocity = true,
                               .Aspect = 4.0f}},
                {.Sprite = BoardArt::RING,
                 .Particles = {.BurstCount = 1,
                               .SpeedRange = {0.0f, 0.0f},
                               .LifetimeRange = {0.35f, 0.35f},
                               .SizeRange = {0.8f, 0.8f},
                               .Gravity = 0.0f,
                               .EndSizeFactor = 3.5f}},
                {.Sprite = BoardArt::GLOW,
                 .Particles = {.BurstCount = 1,
                               .SpeedRange = {0.0f, 0.0f},
                               .LifetimeRange = {0.35f, 0.35f},
                               .SizeRange = {1.6f, 1.6f},
                               .Gravity = 0.0f,
                               .EndSizeFactor = 2.4f}}};
    case EBlockEffect::RectBomb:
        // The two rings stay in place and differ only by their random size and lifetime, which
        // keeps them from lying exactly on each other. With the factor of 4.5 they end between 3.6
        // and 4.5 units wide.
        return {{.Sprite = BoardArt::RING,
                 .Particles = {.BurstCount = 2,
                               .SpeedRange = {0.0f, 0.0f},
                               .LifetimeRange = {0.45f, 0.55f},
                               .SizeRange = {0.8f, 1.0f},
                               .Gravity = 0.0f,
                               .EndSizeFactor = 4.5f}},
                {.Sprite = BoardArt::SHARD,
                 .Particles = {.BurstCount = 14,
                               .SpeedRange = {3.0f, 6.0f},
                               .LifetimeRange = {0.35f, 0.5f},
                               .SizeRange = {0.16f, 0.3f},
                               .Gravity = -8.0f,
                               .Drag = 1.0f,
                               .AngularVelocityRange = {-400.0f, 400.0f},
                               .StartColor = gold}},
                {.Sprite = BoardArt::GLOW,
                 .Particles = {.BurstCount = 1,
                               .SpeedRange = {0.0f, 0.0f},
                               .LifetimeRange = {0.3f, 0.3f},
                               .SizeRange = {2.0f, 2.0f},
                               .Gravity = 0.0f,
                               .EndSizeFactor = 1.8f}}};
    case EBlockEffect::Firecracker:
        // The one effect that goes on emitting after its burst: 40 a second for 0.25 seconds adds
        // about 10 sparks to the first 16. A spark born at the very end can live 0.7 seconds more,
        // so the effect may run for 0.95 seconds, longer than the lifetime alone suggests.
        return {{.Sprite = BoardArt::SPARK,
                 .Particles = {.BurstCount = 16,
                               .SpeedRange = {2.5f, 6.5f},
                               .LifetimeRange = {0.45f, 0.7f},
                               .SizeRange = {0.16f, 0.3f},
                               .Gravity = -5.0f,
                               .Drag = 1.2f,
                               .AlignToVelocity = true,
                               .Aspect = 2.5f,
                               .EmissionRate = 40.0f,
                               .Duration = 0.25f}},
                {.Sprite = BoardArt::STAR,
                 .Particles = {.BurstCount = 8,
                               .SpeedRange = {1.5f, 4.0f},
                               .LifetimeRange = {0.35f, 0.55f},
                               .SizeRange = {0.2f, 0.32f},
                               .Gravity = -3.0f,
                               .AngularVelocityRange = {-300.0f, 300.0f},
                               .StartColor = gold}}};
    case EBlockEffect::ColorCandy:
        // The confetti lives 0.7 to 1.1 seconds, while the glow, stars and ring are all over by
        // 0.7, so the first emitter still ends last. The ring grows from 1 to 5 units and passes
        // the glow, which stops at 4.4.
        return {{.Sprite = BoardArt::CONFETTI,
                 .Particles = {.BurstCount = 36,
                               .SpeedRange = {2.5f, 7.5f},
                               .LifetimeRange = {0.7f, 1.1f},
                               .SizeRange = {0.18f, 0.3f},
                               .Gravity = -3.5f,
                               .Drag = 1.6f,
                               .EndSizeFactor = 0.8f,
                               .EndAlpha = 0.2f,
                               .AngularVelocityRange = {-540.0f, 540.0f},
                               .Palette = {Color::FromHex(0xFF5A5A), Color::FromHex(0xFFC940),
                                           Color::FromHex(0x62D26F), Color::FromHex(0x4FA8FF),
                                           Color::FromHex(0xB77CFF), Color::FromHex(0xFF8AD0)}}},
                {.Sprite = BoardArt::GLOW,
                 .Particles = {.BurstCount = 1,
                               .SpeedRange = {0.0f, 0.0f},
                               .LifetimeRange = {0.5f, 0.5f},
                               .SizeRange = {2.2f, 2.2f},
                               .Gravity = 0.0f,
                               .EndSizeFactor = 2.0f}},
                {.Sprite = BoardArt::STAR,
                 .Particles = {.BurstCount = 10,
                               .SpeedRange = {2.0f, 5.0f},
                               .LifetimeRange = {0.4f, 0.7f},
                               .SizeRange = {0.2f, 0.34f},
                               .Gravity = -2.0f,
                               .Drag = 1.0f,
                               .AngularVelocityRange = {-300.0f, 300.0f},
                               .StartColor = gold}},
                {.Sprite = BoardArt::RING,
                 .Particles = {.BurstCount = 1,
                               .SpeedRange = {0.0f, 0.0f},
                               .LifetimeRange = {0.45f, 0.45f},
                               .SizeRange = {1.0f, 1.0f},
                               .Gravity = 0.0f,
                               .EndSizeFactor = 5.0f}}};
    case EBlockEffect::Bubble:
        // Both emitters can last 0.35 seconds, so there is no room to spare: a longer lifetime for
        // the droplets would let them outlive the pop, whose end counts as the end of the effect.
        return {{.Sprite = BoardArt::BUBBLE_POP,
                 .Particles = {.BurstCount = 1,
                               .SpeedRange = {0.0f, 0.0f},
                               .LifetimeRange = {0.35f, 0.35f},
                               .SizeRange = {0.9f, 0.9f},
                               .Gravity = 0.0f,
                               .EndSizeFactor = 1.6f,
                               .Palette = {Color::FromHex(0xCFEFFF)}}},
                {.Sprite = BoardArt::GLOW,
                 .Particles = {.BurstCount = 8,
                               .SpeedRange = {1.5f, 3.0f},
                               .LifetimeRange = {0.25f, 0.35f},
                               .SizeRange = {0.1f, 0.18f},
                               .Gravity = -2.0f,
                               .StartColor = Color::FromHex(0xDDF4FF)}}};
    case EBlockEffect::Chocolate:
        // The shards end at 0.7 of their size and 0.4 alpha, so they are still visible when their
        // life runs out. The puffs are gone by 0.45 seconds, the shortest life of a shard.
        return {{.Sprite = BoardArt::SHARD,
                 .Particles = {.BurstCount = 10,
                               .SpeedRange = {2.0f, 4.5f},
                               .LifetimeRange = {0.45f, 0.65f},
                               .SizeRange = {0.18f, 0.32f},
                               .Gravity = -9.0f,
                               .Drag = 0.5f,
                               .EndSizeFactor = 0.7f,
                               .EndAlpha = 0.4f,
                               .AngularVelocityRange = {-360.0f, 360.0f},
                               .Palette = {Color::FromHex(0x7A4A26), Color::FromHex(0x5A3418)}}},
                {.Sprite = BoardArt::PUFF,
                 .Particles = {.BurstCount = 4,
                               .SpeedRange = {0.5f, 1.5f},
                               .LifetimeRange = {0.35f, 0.45f},
                               .SizeRange = {0.4f, 0.6f},
                               .Gravity = 0.0f,
                               .Drag = 2.0f,
                               .EndSizeFactor = 1.5f,
                               .StartColor = Color::FromHex(0xC9A27E)}}};
    }
    // Reached only by a value outside the enum. Build then makes a root with no particle system
    // and never assigns vfx->ParticleSystem.
    return {};
}

// Configure has to come before the adjustments, because they read the settings back from the
// component and overwrite some of them.
Engine::ParticleSystem* AddEmitter(Engine::GameObject* object, const Emitter& emitter)
{
    auto* system = object->AddComponent<Engine::ParticleSystem>();
    system->SetSprite(std::string(emitter.Sprite));
    system->Configure(emitter.Particles);
    // One bound other than zero is enough to count as spinning. Beams and sparks set no spin in
    // the table, as they are turned along their velocity instead, and a random start angle is of
    // no use to them.
    if (system->AngularVelocityRange.x != 0.0f || system->AngularVelocityRange.y != 0.0f)
    {
        system->StartRotationRange = {-180.0f, 180.0f};
    }
    if (system->EmissionRate == 0.0f)
    {
        system->Duration = 0.0f; // a burst alone: the effect ends with its last particle
    }
    // Room for the burst, for all that is emitted over the duration, and two to spare, as the cast
    // drops any fraction. The firecracker's sparks get 16 + 10 + 2 = 28, the default puffs 7 + 0 +
    // 2 = 9. It must follow the change of Duration above, so that both use the same value.
    system->MaxParticles = system->BurstCount + static_cast<int>(system->EmissionRate * system->Duration) + 2;
    system->SortingOrder = 1; // over the board
    return system;
}

// Names the root object of each template. The results are string literals, so the pointer stays
// valid and nobody frees it.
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
    // Only for a value outside the enum, so that the root still gets a usable name.
    return "VFX";
}
} // namespace

// The new tree hangs under parent, and the caller receives the ParticleVFX on its root. Each call
// makes a separate template, even for the same effect.
Gameplay::View::ParticleVFX* EffectTemplates::Build(EBlockEffect effect, Engine::Transform* parent)
{
    Engine::GameObject* root = Engine::GameObject::Create(NameOf(effect), parent);
    // Switched off before any component is added, so that no system starts playing while the tree
    // is half built. It is left off on return.
    root->SetActive(false);
    auto* vfx = root->AddComponent<Gameplay::View::ParticleVFX>();
    const std::vector<Emitter> emitters = Describe(effect);
    for (std::size_t i = 0; i < emitters.size(); ++i)
    {
        // Later emitters need objects of their own, named after their picture. As children of the
        // root they are switched on together with it, which starts the whole effect at once.
        Engine::GameObject* holder =
            i == 0 ? root : Engine::GameObject::Create(std::string(emitters[i].Sprite), root->GetTransform());
        Engine::ParticleSystem* system = AddEmitter(holder, emitters[i]);
        // The first system decides the tint and the end of the effect, so reordering a list in
        // Describe changes both.
        if (i == 0)
        {
            vfx->ParticleSystem = system;
        }
    }
    return vfx;
}

} // namespace Vantrel::Scenes
