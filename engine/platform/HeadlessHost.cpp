#include "engine/platform/HeadlessHost.h"

#include <cmath>

namespace Engine
{

HeadlessHost::HeadlessHost(int width, int height, float fixedDelta) : _fixedDelta(fixedDelta)
{
    _world.SetScreenSize(width, height);
    _events.reserve(16);
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        PointerInput& pointer = _world.Pointer();
        pointer.BeginFrame();
        for (const PointerEvent& event : _events)
        {
            switch (event.Type)
            {
            case PointerEvent::Kind::Press:
                pointer.Press(event.Point);
                break;
            case PointerEvent::Kind::Move:
                pointer.Move(event.Point);
                break;
            case PointerEvent::Kind::Release:
                pointer.Release(event.Point);
                break;
            case PointerEvent::Kind::Wheel:
                pointer.Wheel(event.Amount);
                break;
            }
        }
        _events.clear();
        _world.Step(_fixedDelta);
    }
}

void HeadlessHost::StepSeconds(float seconds)
{
    const int frames = static_cast<int>(std::ceil(seconds / _fixedDelta - 1e-4f));
    Step(frames < 0 ? 0 : frames);
}

void HeadlessHost::Press(Vector2 screenPoint)
{
    _pointer = screenPoint;
    _events.push_back({PointerEvent::Kind::Press, screenPoint});
}

void HeadlessHost::MoveTo(Vector2 screenPoint)
{
    _pointer = screenPoint;
    _events.push_back({PointerEvent::Kind::Move, screenPoint});
}

void HeadlessHost::Release()
{
    _events.push_back({PointerEvent::Kind::Release, _pointer});
}

void HeadlessHost::Wheel(float delta)
{
    _events.push_back({PointerEvent::Kind::Wheel, _pointer, delta});
}

void HeadlessHost::Click(Vector2 screenPoint)
{
    Press(screenPoint);
    Step();
    Release();
    Step();
}

void HeadlessHost::Drag(Vector2 from, Vector2 to, int frames)
{
    Press(from);
    Step();
    const int steps = frames < 1 ? 1 : frames;
    for (int i = 1; i <= steps; ++i)
    {
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Step();
    }
    Release();
    Step();
}

void HeadlessHost::Resize(int width, int height)
{
    _world.SetScreenSize(width, height);
}

} // namespace Engine
