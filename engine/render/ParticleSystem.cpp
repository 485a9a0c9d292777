/*
 * Simulates and draws a capped pool of short-lived particles. Play only arms the state; Update
 * does the spawning, ageing and moving, and Render turns what is alive into quads without changing
 * the particles. Emit is the one place where particles are born, for bursts and for the steady
 * rate alike. The playing flag gates Update, so it has to stay set while particles are alive, even
 * after emission has ended.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
// Each system gets its own sequence without drawing from the shared generator (which the
// game's own code reads in a fixed order).
std::uint64_t NextSeed()
{
    // The seed depends only on how many were handed out before, so creating systems in the same
    // order gives the same seeds on each run.
    static std::uint64_t counter = 0x9E3779B97F4A7C15ull;
    std::uint64_t z = (counter += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

ParticleSystem::ParticleSystem() : _random(NextSeed()) {}

// Takes over the settings and the sprite path, but no live particles or playback state: the copy
// is idle until played. Its own seed keeps it from mirroring the original's random choices.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other), ParticleSettings(other), _random(NextSeed()), _sprite(other._sprite)
{
}

void ParticleSystem::SetSprite(const std::string& path)
{
    _sprite = path;
    // Drops the looked-up picture so that the next Render with live particles resolves the new
    // path.
    _source = nullptr;
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    if (PlayOnEnable)
    {
        Play();
    }
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    Stop(true);
}

void ParticleSystem::Play()
{
    // A negative maximum would turn into a huge size in the cast, hence the clamp. Particles still
    // alive from an earlier play are kept and count towards the maximum.
    _particles.reserve(static_cast<std::size_t>(std::max(0, MaxParticles)));
    _elapsed = 0.0f;
    _emitDebt = 0.0f;
    _playing = true;
    _emitting = true;
    // The burst leaves at the next update, from wherever the system has been placed by then.
    _burstPending = true;
}

void ParticleSystem::Stop(bool clear)
{
    _emitting = false;
    _burstPending = false;
    if (clear)
    {
        _particles.clear();
    }
    // Without clear, the remaining particles still need Update to age and die, so the system goes
    // on playing until they have.
    _playing = !_particles.empty();
}

void ParticleSystem::Emit(int count)
{
    const Vector2 origin = GetTransform() != nullptr ? GetTransform()->Position().XY() : Vector2{};
    // Particles beyond the maximum are dropped, not postponed: with 60 alive and a maximum of 64,
    // a burst of 16 adds 4.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < MaxParticles; ++i)
    {
        float angle = _random.Range(0.0f, 2.0f * PI);
        if (Directions > 0)
        {
            const int k = _random.Range(0, Directions);
            // With 4 directions and an offset of 45, k = 1 gives 45 + 360 * 1 / 4 = 135 degrees,
            // before the spread.
            angle = (DirectionOffset + 360.0f * static_cast<float>(k) / static_cast<float>(Directions) +
                     _random.Range(-DirectionSpread, DirectionSpread)) *
                    DEG_TO_RAD;
        }
        const float speed = _random.Range(SpeedRange.x, SpeedRange.y);
        Particle particle;
        particle.Position = origin;
        if (SpawnRadius > 0.0f)
        {
            const float at = _random.Range(0.0f, 2.0f * PI);
            // The square root spreads the starts evenly over the disc's area; a plain random
            // distance would crowd them at the centre. A draw of 0.25 lands at half the radius.
            const float distance = SpawnRadius * std::sqrt(_random.Value());
            particle.Position += Vector2{std::cos(at), std::sin(at)} * distance;
        }
        particle.Velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        particle.Age = 0.0f;
        // The lower bound keeps Render's division of age by lifetime away from zero.
        particle.Lifetime = std::max(0.01f, _random.Range(LifetimeRange.x, LifetimeRange.y));
        particle.Size = _random.Range(SizeRange.x, SizeRange.y);
        particle.Rotation = _random.Range(StartRotationRange.x, StartRotationRange.y);
        particle.AngularVelocity = _random.Range(AngularVelocityRange.x, AngularVelocityRange.y);
        particle.Tint = StartColor;
        if (!Palette.empty())
        {
            particle.Tint =
                StartColor *
                Palette[static_cast<std::size_t>(_random.Range(0, static_cast<int>(Palette.size())))];
        }
        _particles.push_back(particle);
    }
}

void ParticleSystem::Update(float deltaTime)
{
    if (!_playing)
    {
        return;
    }
    if (_burstPending)
    {
        _burstPending = false;
        Emit(BurstCount);
    }
    for (std::size_t i = 0; i < _particles.size();)
    {
        Particle& p = _particles[i];
        p.Age += deltaTime;
        if (p.Age >= p.Lifetime)
        {
            // The last particle fills the gap, which avoids shifting the rest but changes the
            // drawing order. The index stays put so that the moved particle is updated too.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        if (Drag > 0.0f)
        {
            // Clamped because a long step would otherwise reverse the flight: drag 5 over 0.25
            // seconds gives 1 - 1.25, below zero.
            p.Velocity = p.Velocity * std::max(0.0f, 1.0f - Drag * deltaTime);
        }
        p.Velocity.y += Gravity * deltaTime;
        p.Position += p.Velocity * deltaTime;
        p.Rotation += p.AngularVelocity * deltaTime;
        ++i;
    }
    if (_emitting)
    {
        _elapsed += deltaTime;
        if (EmissionRate > 0.0f)
        {
            // Carries the fraction of a particle over to later updates. At 30 per second and steps
            // of 1/60, each step adds 0.5, so one particle leaves every second step.
            _emitDebt += EmissionRate * deltaTime;
            const int count = static_cast<int>(_emitDebt);
            _emitDebt -= static_cast<float>(count);
            Emit(count);
        }
        if (_elapsed >= Duration)
        {
            if (Loop)
            {
                _elapsed = 0.0f;
                Emit(BurstCount);
            }
            else
            {
                _emitting = false;
            }
        }
    }
    // Evaluated last, so that particles emitted in this very update keep the system playing.
    _playing = _emitting || !_particles.empty();
}

void ParticleSystem::Render(Graphics& graphics, const Matrix2D& worldToScreen)
{
    if (_particles.empty())
    {
        return;
    }
    if (!_sprite.empty() && _source == nullptr)
    {
        _source = ImageLibrary::Get(_sprite);
    }
    // One texture for every particle, rasterised for the largest one; the others are scaled.
    SDL_Texture* texture = nullptr;
    // The length of the pair, unlike a alone, does not change when the view is merely rotated.
    const float pixelsPerUnit =
        std::sqrt(worldToScreen.a * worldToScreen.a + worldToScreen.b * worldToScreen.b);
    if (_source != nullptr && !_source->Missing)
    {
        const float largest = SizeRange.y * std::max(1.0f, EndSizeFactor) * pixelsPerUnit;
        texture =
            graphics.ImageTexture(_source, static_cast<int>(std::ceil(largest * std::max(1.0f, Aspect))),
                                  static_cast<int>(std::ceil(largest * std::min(1.0f, 1.0f / Aspect))));
    }
    const float alpha = GetTransform()->WorldAlpha();
    for (const Particle& p : _particles)
    {
        const float t = p.Age / p.Lifetime;
        // Half the current edge: size 0.2 with an end factor of 0.3 is scaled by 0.65 at mid-life,
        // giving 0.065.
        const float half = p.Size * Lerp(1.0f, EndSizeFactor, t) * 0.5f;
        Color color = p.Tint;
        color.a *= Lerp(1.0f, EndAlpha, t) * alpha;
        const float degrees =
            AlignToVelocity ? std::atan2(p.Velocity.y, p.Velocity.x) * RAD_TO_DEG : p.Rotation;
        const Vector2 along =
            degrees == 0.0f
                ? Vector2{half * Aspect, 0.0f}
                : Vector2{std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)} * (half * Aspect);
        // A quarter turn counter-clockwise from along, with the aspect divided out again. For half
        // = 0.1 and aspect 2, along is (0.2, 0) and across (0, 0.1).
        const Vector2 across{-along.y / Aspect, along.x / Aspect};
        const Quad quad{{worldToScreen.TransformPoint(p.Position - along + across),
                         worldToScreen.TransformPoint(p.Position + along + across),
                         worldToScreen.TransformPoint(p.Position + along - across),
                         worldToScreen.TransformPoint(p.Position - along - across)}};
        if (texture != nullptr)
        {
            graphics.DrawTexture(texture, quad, color);
        }
        else
        {
            graphics.FillQuad(quad, color);
        }
    }
}

} // namespace Engine
