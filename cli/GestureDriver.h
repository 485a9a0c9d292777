#pragma once

#include "cli/ReplayScript.h"
#include "engine/core/Math.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace Engine
{
class GameObject;
class IHost;
} // namespace Engine

namespace Vantrel::Cli
{

// Plays replay gestures on the gameplay screen as a player's pointer would, one pointer event a
// frame: a swap is a press on the cell's centre and a drag to the neighbour's centre, a tap a
// press and a release, a double tap two of them, a booster a click on its button of the display.
// A panel over the board is closed first, as a player would: the goal panel with a tap, a message
// with its OK button.
// Each gesture starts once the board has come to rest, and a press never follows a tap so soon
// that the view would take it for a double tap. Past the given list, a source (a bot) may be
// asked for each next gesture at that moment, as the board then is.
class GestureDriver
{
public:
    static constexpr int DRAG_FRAMES = 6;
    // The next gesture, asked for with the board at rest and no panel over it; none for now.
    using Source = std::function<std::optional<Gesture>()>;

    GestureDriver(Engine::IHost& host, std::vector<Gesture> gestures, Source source = {});

    // Queues the pointer event of the coming frame, if any; call before each frame.
    void BeforeFrame();
    // Every gesture has been given.
    bool Done() const { return _next >= _gestures.size() && _pending.empty(); }

    // The level of the gameplay screen waits for the player and nothing is animating.
    static bool IsAtRest();
    // Where a cell's centre is on the screen (the level's view must be shown).
    static Engine::Vector2 CellScreenPoint(int x, int y);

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
    std::optional<Engine::Vector2> BoosterButtonPoint(const Gesture& gesture) const;
    static const Engine::GameObject* PanelToClose();
    void Send(const PointerStep& step);

    Engine::IHost& _host;
    std::vector<Gesture> _gestures;
    Source _source;
    std::size_t _next = 0;
    std::vector<PointerStep> _pending;
    std::size_t _pendingAt = 0;
    bool _tapping = false;
    // The button last pressed to close a panel (compared only).
    const Engine::GameObject* _closing = nullptr;
    double _lastTapTime = -1e9;
};

} // namespace Vantrel::Cli
