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
    static std::uint64_t counter = 0x9E3779B97F4A7C15ull;
    std::uint64_t z = (counter += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

ParticleSystem::ParticleSystem() : _random(NextSeed()) {}

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other), StartColor(other.StartColor), Duration(other.Duration), Loop(other.Loop),
      PlayOnEnable(other.PlayOnEnable), BurstCount(other.BurstCount), EmissionRate(other.EmissionRate),
      MaxParticles(other.MaxParticles), LifetimeRange(other.LifetimeRange), SpeedRange(other.SpeedRange),
      SizeRange(other.SizeRange), Gravity(other.Gravity), EndSizeFactor(other.EndSizeFactor),
      EndAlpha(other.EndAlpha), _random(NextSeed()), _sprite(other._sprite)
{
}

void ParticleSystem::SetSprite(const std::string& path)
{
    _sprite = path;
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
    _particles.reserve(static_cast<std::size_t>(std::max(0, MaxParticles)));
    _elapsed = 0.0f;
    _emitDebt = 0.0f;
    _playing = true;
    _emitting = true;
    Emit(BurstCount);
}

void ParticleSystem::Stop(bool clear)
{
    _emitting = false;
    if (clear)
    {
        _particles.clear();
    }
    _playing = !_particles.empty();
}

void ParticleSystem::Emit(int count)
{
    const Vector2 origin = GetTransform() != nullptr ? GetTransform()->Position().XY() : Vector2{};
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < MaxParticles; ++i)
    {
        const float angle = _random.Range(0.0f, 2.0f * PI);
        const float speed = _random.Range(SpeedRange.x, SpeedRange.y);
        Particle particle;
        particle.Position = origin;
        particle.Velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        particle.Age = 0.0f;
        particle.Lifetime = std::max(0.01f, _random.Range(LifetimeRange.x, LifetimeRange.y));
        particle.Size = _random.Range(SizeRange.x, SizeRange.y);
        particle.Tint = StartColor;
        _particles.push_back(particle);
    }
}

void ParticleSystem::Update(float deltaTime)
{
    if (!_playing)
    {
        return;
    }
    for (std::size_t i = 0; i < _particles.size();)
    {
        Particle& p = _particles[i];
        p.Age += deltaTime;
        if (p.Age >= p.Lifetime)
        {
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        p.Velocity.y += Gravity * deltaTime;
        p.Position += p.Velocity * deltaTime;
        ++i;
    }
    if (_emitting)
    {
        _elapsed += deltaTime;
        if (EmissionRate > 0.0f)
        {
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
    const float alpha = GetTransform()->WorldAlpha();
    for (const Particle& p : _particles)
    {
        const float t = p.Age / p.Lifetime;
        const float half = p.Size * Lerp(1.0f, EndSizeFactor, t) * 0.5f;
        Color color = p.Tint;
        color.a *= Lerp(1.0f, EndAlpha, t) * alpha;
        const Quad quad{{worldToScreen.TransformPoint({p.Position.x - half, p.Position.y + half}),
                         worldToScreen.TransformPoint({p.Position.x + half, p.Position.y + half}),
                         worldToScreen.TransformPoint({p.Position.x + half, p.Position.y - half}),
                         worldToScreen.TransformPoint({p.Position.x - half, p.Position.y - half})}};
        if (_sprite.empty())
        {
            graphics.FillQuad(quad, color);
        }
        else
        {
            graphics.DrawImage(_source, quad, color);
        }
    }
}

} // namespace Engine
