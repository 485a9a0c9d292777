// The whole game walked through by pointer from a fresh start to a second start on the same
// player data, headless and in a real window; the screenshots of every screen passed land in
// the build folder (e2e/, e2e-window/).

#include "GameScreen.h"
#include "Walk.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <iostream>
#include <stdexcept>
#include <string>

namespace
{

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

std::filesystem::path ShotFolder(const char* name)
{
    return std::filesystem::path(BB_BINARY_DIR) / name;
}

} // namespace

TEST(EndToEnd, AFirstSessionAndASecondStartThroughThePointer)
{
    EndToEnd::Walk walk([] { return std::make_unique<EndToEnd::HeadlessScreen>(WIDTH, HEIGHT); },
                        ShotFolder("e2e"));
    walk.Run();
    std::cout << walk.FramesPlayed() << " frames, " << walk.Shots().size() << " screenshots\n";
}

// The same walk in an SDL window drawn by its own renderer (run under a virtual X server by
// ctest); skipped, saying why, where no window can be opened on a real display.
TEST(EndToEndWindow, AFirstSessionAndASecondStartInARealWindow)
{
    // The video system stays up to the end of the process: the display libraries SDL loads for
    // it keep what they allocate reachable as long as they are loaded (the leak check runs at
    // exit), and both starts of the walk open their window on it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        GTEST_SKIP() << "no display to open a window on (" << SDL_GetError()
                     << "); the window walk needs an X server (ctest runs it under xvfb-run)";
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "dummy" || driver == "offscreen")
    {
        GTEST_SKIP() << "SDL draws without a display (video driver \"" << driver
                     << "\"); the window walk needs an X server (ctest runs it under xvfb-run)";
    }
    EndToEnd::Walk walk([] { return std::make_unique<EndToEnd::WindowScreen>(WIDTH, HEIGHT); },
                        ShotFolder("e2e-window"));
    walk.Run();
    std::cout << walk.FramesPlayed() << " frames, " << walk.Shots().size() << " screenshots\n";
}
