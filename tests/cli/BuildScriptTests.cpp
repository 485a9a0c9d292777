/*
 * Runs the build script on a one-file CMake project in the scratch folder and checks its exit code
 * and both output streams. The three builds share one build folder and their order matters: the
 * first compiles everything, the second finds nothing to do, and the third meets a source file
 * that no longer compiles.
 */
#include "CliFixture.h"

#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace
{

// scripts/build-quietly.sh, which ./run.sh builds with: the build's progress on standard error,
// nothing on standard output, and nothing at all when the build is up to date.
class BuildScriptTest : public CliFixture
{
protected:
    struct Outcome
    {
        int Code;
        std::string Out;
        std::string Err;
    };

    Outcome Build() const
    {
        // The paths stand in single quotes so that spaces in them survive the shell. Each run
        // truncates the two capture files, so an Outcome holds the output of its own build only.
        const std::string command = "'" + std::string(BB_SOURCE_DIR) + "/scripts/build-quietly.sh' '" +
                                    (_scratch / "build").string() + "' 2 hello >'" +
                                    (_scratch / "out.txt").string() + "' 2>'" +
                                    (_scratch / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code: an exit with 1 arrives as 256 on
        // Linux, and the macro extracts the 1.
        return {WEXITSTATUS(status), ReadAll(_scratch / "out.txt"), ReadAll(_scratch / "err.txt")};
    }

    static std::string ReadAll(const std::filesystem::path& path)
    {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(BuildScriptTest, ProgressGoesToStandardErrorAndAnUpToDateBuildIsQuiet)
{
    Write("project/CMakeLists.txt", "cmake_minimum_required(VERSION 3.25)\nproject(hello C)\n"
                                    "add_executable(hello hello.c)\n");
    Write("project/hello.c", "int main(void) { return 0; }\n");
    // Configuring happens outside the script with its output discarded, so it adds nothing to the
    // streams under test.
    const std::string configure = "cmake -S '" + (_scratch / "project").string() + "' -B '" +
                                  (_scratch / "build").string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(configure.c_str()), 0);

    const Outcome first = Build();
    EXPECT_EQ(first.Code, 0) << first.Err;
    EXPECT_EQ(first.Out, "");
    EXPECT_NE(first.Err.find("Linking C executable hello"), std::string::npos) << first.Err;

    const Outcome again = Build();
    EXPECT_EQ(again.Code, 0);
    EXPECT_EQ(again.Out, "");
    EXPECT_EQ(again.Err, "");

    Write("project/hello.c", "int main(void) { return undefined_name; }\n");
    const Outcome broken = Build();
    EXPECT_NE(broken.Code, 0);
    EXPECT_EQ(broken.Out, "");
    EXPECT_NE(broken.Err.find("undefined_name"), std::string::npos) << broken.Err;
}

} // namespace
