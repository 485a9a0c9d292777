#pragma once

// What the walk plays on: the game's world in a host, a frame at a time, with screenshots of what
// the host shows. Headless draws into a software surface; the window draws with its own renderer
// and its screenshots are read back from it. Both step the world by 1/60 s a frame, so the walk
// plays the same frames on either.

#include "engine/platform/HeadlessHost.h"
#include "engine/platform/SdlHost.h"
#include "engine/render/Graphics.h"

#include <memory>
#include <string>

namespace EndToEnd
{

class GameScreen
{
public:
    virtual ~GameScreen() = default;
    virtual Engine::IHost& Host() = 0;
    // One frame of the host: its input, the world's step (and, in a window, drawing it).
    virtual void Frame() = 0;
    // Draws the frame as the player sees it (pictures still being rasterised waited for) and
    // saves it; false when it cannot be saved.
    virtual bool Shot(const std::string& path) = 0;
};

class HeadlessScreen final : public GameScreen
{
public:
    HeadlessScreen(int width, int height) : _host(width, height) {}
    Engine::IHost& Host() override { return _host; }
    void Frame() override { _host.Step(); }
    bool Shot(const std::string& path) override
    {
        _host.Render();
        _host.GetGraphics().FinishStreaming();
        _host.Render();
        return _host.SavePNG(path);
    }

private:
    Engine::HeadlessHost _host;
};

class WindowScreen final : public GameScreen
{
public:
    // Throws std::runtime_error when no window can be opened.
    WindowScreen(int width, int height) : _host("Burrowburst", width, height)
    {
        _host.SetFixedStep(Engine::HeadlessHost::DEFAULT_DELTA);
    }
    Engine::IHost& Host() override { return _host; }
    void Frame() override { _host.RunFrame(); }
    bool Shot(const std::string& path) override
    {
        _host.GetGraphics().FinishStreaming();
        _host.Render();
        return _host.SavePNG(path);
    }

private:
    Engine::SdlHost _host;
};

} // namespace EndToEnd
