#pragma once

#include "engine/core/Math.h"

#include <ostream>

namespace Engine
{
class SdlHost;
}

namespace Vantrel::Cli
{

// The moments of the game's start that `match3 --timings` prints, each once, in milliseconds
// from the start of the process: "first frame drawn", "title screen shown" and "map interactive".
// For the last, the title screen's levels button is pressed as soon as it can be (the title
// screen up with no privacy notice over it), as a player would at once: a press and a release of
// the mouse posted to the window. The map is interactive at the end of the first frame in which
// it is built and shown with its loading overlay gone.
class StartTimings
{
public:
    StartTimings(Engine::SdlHost& host, std::ostream& out) : _host(host), _out(out) {}

    // After each frame of the window.
    void AfterFrame();
    bool MapInteractive() const { return _map; }

private:
    void Print(const char* moment);

    Engine::SdlHost& _host;
    std::ostream& _out;
    bool _drawn = false;
    bool _title = false;
    bool _pressing = false;
    Engine::Vector2 _lastPoint{};
    bool _map = false;
};

} // namespace Vantrel::Cli
