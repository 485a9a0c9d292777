#include "cli/CommandLine.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    try
    {
        return Vantrel::Cli::CommandLine::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                              std::cerr);
    }
    catch (const std::exception& e)
    {
        // A broken invariant of the game itself: reported, not swallowed.
        std::cerr << "match3: internal error: " << e.what() << '\n';
        return 3;
    }
}
