#pragma once

#include "cli/ReplayScript.h"
#include "engine/core/Math.h"

#include <cstddef>
#include <vector>

namespace Engine
{
class HeadlessHost;
}

namespace Vantrel::Cli
{

class PlaySession;

// Plays replay gestures on a level's view as a player's pointer would, one pointer event a
// frame: a swap is a press on the cell's centre and a drag to the neighbour's centre, a tap a
// press and a release, a double tap two of them; a booster is armed as the gameplay screen
// would. Each gesture starts once the board has come to rest, and a press never follows a tap
// so soon that the view would take it for a double tap.
class GestureDriver
{
public:
    static constexpr int DRAG_FRAMES = 6;

    GestureDriver(Engine::HeadlessHost& host, PlaySession& session, std::vector<Gesture> gestures);

    // Queues the pointer event of the coming frame, if any; call before each frame.
    void BeforeFrame();
    // Every gesture has been given.
    bool Done() const { return _next >= _gestures.size() && _pending.empty(); }

private:
    struct PointerStep
    {
        enum class EKind
        {
            Press,
            Move,
            Release
        } Kind;
        Engine::Vector2 Point;
    };

    void Begin(const Gesture& gesture);

    Engine::HeadlessHost& _host;
    PlaySession& _session;
    std::vector<Gesture> _gestures;
    std::size_t _next = 0;
    std::vector<PointerStep> _pending;
    std::size_t _pendingAt = 0;
    bool _tapping = false;
    double _lastTapTime = -1e9;
};

} // namespace Vantrel::Cli
