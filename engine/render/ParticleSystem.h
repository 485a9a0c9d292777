#pragma once

// ParticleSystem: a small burst-and-emit effect in world space. It plays when its object is
// activated (PlayOnEnable), emits a burst at its first update after that (from where it has been
// placed by then) and then EmissionRate particles per second for Duration seconds, and stops by itself once
// every particle has died (unless Loop). Particles start within SpawnRadius of the object's position and fly
// in random directions (or along Directions evenly spaced ones, each spread by DirectionSpread degrees), slow
// down with Drag, fall with Gravity, spin, and shrink (or grow) and fade towards their end. A particle is a
// square, or Aspect times as wide as it is high, turned by its rotation or along its flight
// (AlignToVelocity); its colour is StartColor, times a colour drawn from Palette when there is
// one. No allocation after the first play (MaxParticles are reserved).

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/services/RandomGenerator.h"

#include <string>
#include <vector>

namespace Engine
{

struct ImageSource;

// The tunables of a particle system, a plain description with defaults.
struct ParticleSettings
{
    int BurstCount = 16;
    Vector2 SpeedRange{1.5f, 4.0f};
    Vector2 LifetimeRange{0.4f, 0.8f};
    Vector2 SizeRange{0.12f, 0.3f};
    float Gravity = -6.0f;
    // Share of its speed a particle loses per second.
    float Drag = 0.0f;
    // Size and alpha at the end of a particle's life, as a share of its start.
    float EndSizeFactor = 0.3f;
    float EndAlpha = 0.0f;
    // 0: any direction; n: n directions DirectionOffset + k * 360 / n degrees (counter-clockwise
    // from the right).
    int Directions = 0;
    float DirectionOffset = 0.0f;
    float DirectionSpread = 0.0f;
    bool AlignToVelocity = false;
    float Aspect = 1.0f;
    // Degrees per second, and degrees.
    Vector2 AngularVelocityRange{0.0f, 0.0f};
    Vector2 StartRotationRange{0.0f, 0.0f};
    float SpawnRadius = 0.0f;
    Color StartColor = Color::White();
    std::vector<Color> Palette = {};
    float EmissionRate = 0.0f;
    float Duration = 0.5f;
    bool Loop = false;
    bool PlayOnEnable = true;
    int MaxParticles = 64;
};

class ParticleSystem : public Renderer, public ParticleSettings
{
public:
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);

    void Configure(const ParticleSettings& settings) { static_cast<ParticleSettings&>(*this) = settings; }

    // A picture for the particles; none (or a missing one, logged once) draws squares.
    void SetSprite(const std::string& path);

    void SetStartColor(Color color) { StartColor = color; }
    void Play();
    // Stops emitting; with clear, removes the live particles too.
    void Stop(bool clear = false);
    // Emitting, or particles still alive.
    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Seeds the system's own generator (each system starts with a sequence of its own).
    void Seed(std::uint64_t seed) { _random.Seed(seed); }

    void Render(Graphics& graphics, const Matrix2D& worldToScreen) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

private:
    struct Particle
    {
        Vector2 Position;
        Vector2 Velocity;
        float Age;
        float Lifetime;
        float Size;
        float Rotation;
        float AngularVelocity;
        Color Tint;
    };

    void Emit(int count);

    std::vector<Particle> _particles;
    RandomGenerator _random;
    std::string _sprite;
    ImageSource* _source = nullptr;
    float _elapsed = 0.0f;
    float _emitDebt = 0.0f;
    bool _playing = false;
    bool _emitting = false;
    bool _burstPending = false;
};

} // namespace Engine
