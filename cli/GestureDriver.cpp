#include "cli/GestureDriver.h"

#include "cli/PlaySession.h"
#include "engine/platform/HeadlessHost.h"
#include "logic/GameInstance.h"
#include "logic/inputs/Player.h"
#include "view/PlayerInputHandler.h"

namespace Vantrel::Cli
{

namespace
{
// Time between a tap and the next press beyond which the view sees no double tap.
constexpr double TAP_GAP = Gameplay::View::PlayerInputHandler::DOUBLE_TAP_TIME + 0.1;
} // namespace

GestureDriver::GestureDriver(Engine::HeadlessHost& host, PlaySession& session, std::vector<Gesture> gestures)
    : _host(host), _session(session), _gestures(std::move(gestures))
{
}

void GestureDriver::Begin(const Gesture& gesture)
{
    _pending.clear();
    _pendingAt = 0;
    _tapping = gesture.Kind == Gesture::EKind::Tap || gesture.Kind == Gesture::EKind::DoubleTap;
    const Engine::Vector2 from = _session.CellScreenPoint(gesture.X, gesture.Y);
    using EKind = PointerStep::EKind;
    switch (gesture.Kind)
    {
    case Gesture::EKind::Swap:
    {
        const Gameplay::Logic::Position target =
            Gameplay::Logic::Position(gesture.X, gesture.Y, Gameplay::Logic::ELayerID::Main)
                .Translate(gesture.Direction, 1);
        const Engine::Vector2 to = _session.CellScreenPoint(target.X, target.Y);
        _pending.push_back({EKind::Press, from});
        for (int i = 1; i <= DRAG_FRAMES; ++i)
        {
            _pending.push_back(
                {EKind::Move, Engine::Vector2::Lerp(from, to, static_cast<float>(i) / DRAG_FRAMES)});
        }
        _pending.push_back({EKind::Release, to});
        break;
    }
    case Gesture::EKind::Tap:
        _pending = {{EKind::Press, from}, {EKind::Release, from}};
        break;
    case Gesture::EKind::DoubleTap:
        _pending = {
            {EKind::Press, from}, {EKind::Release, from}, {EKind::Press, from}, {EKind::Release, from}};
        break;
    case Gesture::EKind::Booster:
        _session.Game().Player->SetBooster(gesture.Booster);
        break;
    }
}

void GestureDriver::BeforeFrame()
{
    const double now = _host.GetWorld().Time();
    if (_pendingAt >= _pending.size())
    {
        _pending.clear();
        _pendingAt = 0;
        if (_next >= _gestures.size() || !_session.IsAtRest() || now - _lastTapTime <= TAP_GAP)
        {
            return;
        }
        Begin(_gestures[_next++]);
        if (_pending.empty())
        {
            return;
        }
    }
    const PointerStep& step = _pending[_pendingAt++];
    switch (step.Kind)
    {
    case PointerStep::EKind::Press:
        _host.Press(step.Point);
        if (_tapping)
        {
            _lastTapTime = now;
        }
        break;
    case PointerStep::EKind::Move:
        _host.MoveTo(step.Point);
        break;
    case PointerStep::EKind::Release:
        _host.MoveTo(step.Point);
        _host.Release();
        break;
    }
}

} // namespace Vantrel::Cli
