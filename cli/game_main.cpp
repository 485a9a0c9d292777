// The game, burrowburst. Its main goes through SDL_main, so that a phone build can load the game
// as the library SDL's phone projects start (see docs/phone.md).
#include "cli/CommandLine.h"

#include <SDL_main.h>
#include <exception>
#include <iostream>

int main(int argc, char* argv[])
{
    try
    {
        return Vantrel::Cli::CommandLine::RunGame(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                                  std::cerr);
    }
    catch (const std::exception& e)
    {
        // A broken invariant of the game itself: reported, not swallowed.
        std::cerr << "burrowburst: internal error: " << e.what() << '\n';
        return 3;
    }
}
