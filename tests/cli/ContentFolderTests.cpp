#include "CliFixture.h"
#include "cli/ContentFolder.h"
#include "logic/content/ContentError.h"

#include <array>
#include <cstdlib>
#include <sys/wait.h>

namespace
{
using Vantrel::Cli::ContentFolder;
using ContentFolderTest = CliFixture;

// The given folder; else the one next to the program; else the installed one of the same prefix.
// A content folder in the working folder is never taken: the scratch folder is the working one.
TEST_F(ContentFolderTest, TheGivenFolderThenNextToTheProgramThenTheInstalledOne)
{
    const auto bin = _scratch / "prefix" / "bin";
    const auto installed = (bin / ContentFolder::INSTALLED).lexically_normal();
    std::filesystem::create_directories(installed);
    std::filesystem::create_directories(_scratch / "content");
    const char* previous = ::getcwd(nullptr, 0);
    ASSERT_EQ(::chdir(_scratch.c_str()), 0);
    EXPECT_EQ(ContentFolder::Resolve(std::string("mine"), bin), "mine");
    EXPECT_EQ(ContentFolder::Resolve(std::nullopt, bin), installed);
    std::filesystem::create_directories(bin / "content");
    EXPECT_EQ(ContentFolder::Resolve(std::nullopt, bin), bin / "content");
    EXPECT_EQ(installed, _scratch / "prefix" / "share" / "burrowburst");
    EXPECT_EQ(::chdir(previous), 0);
    std::free(const_cast<char*>(previous));
}

TEST_F(ContentFolderTest, SaysWhereItLooked)
{
    const auto bin = _scratch / "bin";
    try
    {
        ContentFolder::Resolve(std::nullopt, bin);
        ADD_FAILURE() << "no folder found, yet no problem reported";
    }
    catch (const Vantrel::Gameplay::Logic::ContentException& e)
    {
        EXPECT_EQ(e.Error.ToString(), "content: content folder not found (looked in " +
                                          (bin / "content").string() + " and " +
                                          (bin / ContentFolder::INSTALLED).lexically_normal().string() +
                                          "); name one with --content DIR");
    }
}

// The built tool, started in a folder whose own content/ is broken, validates the content next to
// itself: a stray content folder where the program is started is not read.
TEST_F(ContentFolderTest, TheToolRunsFromAnyFolderAndIgnoresAStrayContentFolder)
{
    const std::string tool = std::string(BB_BINARY_DIR) + "/cli/match3";
    Write("content/blocks.json", "{ broken");
    std::array<int, 2> out{};
    ASSERT_EQ(::pipe(out.data()), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        if (::chdir(_scratch.c_str()) == 0)
        {
            ::execl(tool.c_str(), tool.c_str(), "validate", static_cast<char*>(nullptr));
        }
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t n = 0; (n = ::read(out[0], buffer.data(), buffer.size())) > 0;)
    {
        text.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
    EXPECT_EQ(text.rfind(std::string(BB_BINARY_DIR) + "/cli/content: OK (", 0), 0u) << text;
}

} // namespace
