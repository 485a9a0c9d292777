// The two programs as a player and a designer start them: the version, and the game without a
// display.

#include "CliFixture.h"

#include <array>
#include <cstdlib>
#include <sys/wait.h>

namespace
{
struct Ran
{
    int Code = -1;
    std::string Out;
    std::string Err;
};

// Runs a built program in `folder` with the environment changed as given (NAME=VALUE sets,
// NAME alone removes), its outputs collected; killed after 20 s (the code is then -1).
Ran RunProgram(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
               const std::vector<std::string>& environment)
{
    std::array<int, 2> out{};
    std::array<int, 2> err{};
    if (::pipe(out.data()) != 0 || ::pipe(err.data()) != 0)
    {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::close(out[0]);
        ::close(err[0]);
        for (const std::string& setting : environment)
        {
            const std::size_t equals = setting.find('=');
            equals == std::string::npos
                ? ::unsetenv(setting.c_str())
                : ::setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
        }
        ::alarm(20);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args)
        {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        if (::chdir(folder.c_str()) == 0)
        {
            ::execv(program.c_str(), argv.data());
        }
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    Ran ran;
    for (auto [fd, text] : {std::pair{out[0], &ran.Out}, std::pair{err[0], &ran.Err}})
    {
        std::array<char, 4096> buffer{};
        for (ssize_t n = 0; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
        {
            text->append(buffer.data(), static_cast<std::size_t>(n));
        }
        ::close(fd);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ran.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

using Programs = CliFixture;

std::string Built(const char* program)
{
    return std::string(BB_BINARY_DIR) + "/cli/" + program;
}

TEST_F(Programs, BothTellTheirVersion)
{
    for (const char* program : {"burrowburst", "match3"})
    {
        const Ran ran = RunProgram(Built(program), {"--version"}, _scratch.string(), {});
        EXPECT_EQ(ran.Code, 0) << program << ran.Err;
        EXPECT_EQ(ran.Out, std::string(program) + " (Burrowburst) " + BB_VERSION + "\n");
    }
}

// Without a display SDL falls back to a driver that shows nothing: the game says so in one line
// (and how to play without a window) and ends at once instead of running unseen.
TEST_F(Programs, TheGameWithoutADisplaySaysSoAndEnds)
{
    const Ran ran =
        RunProgram(Built("burrowburst"), {"--player-data", (_scratch / "player").string()}, _scratch.string(),
                   {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(ran.Code, 1) << ran.Err;
    const std::size_t line = ran.Err.find("burrowburst: no display to open the game window on");
    ASSERT_NE(line, std::string::npos) << ran.Err;
    EXPECT_NE(ran.Err.find("match3 play LEVEL --headless", line), std::string::npos) << ran.Err;
    EXPECT_EQ(ran.Err.find('\n', line), ran.Err.size() - 1) << "one line, the last: " << ran.Err;
    EXPECT_FALSE(std::filesystem::exists(_scratch / "player" / "preferences.db")) << "nothing was stored";
}

// A level played headless from another folder, a stray content/ there: the content and its fonts
// come from next to the program (the screenshot has its texts).
TEST_F(Programs, TheToolsPlayFromAnyFolderWithTheirOwnContentAndFonts)
{
    Write("content/blocks.json", "{ broken");
    const std::string shot = (_scratch / "shot.png").string();
    const Ran ran = RunProgram(Built("match3"),
                               {"play", "level_01", "--headless", "--frames", "30", "--screenshot", shot,
                                "--player-data", (_scratch / "player").string()},
                               _scratch.string(), {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(ran.Code, 0) << ran.Err;
    EXPECT_EQ(ran.Err.find("Font"), std::string::npos) << ran.Err;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
