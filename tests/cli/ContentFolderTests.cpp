/*
 * Checks where the tool looks for its content: an explicit folder first, then "content" in the
 * working folder, then "content" beside the executable. Two tests call the resolver directly with
 * folders made in the scratch area. The last one starts the built program as a separate process
 * and reads its output through a pipe.
 */
#include "CliFixture.h"
#include "cli/ContentFolder.h"
#include "logic/content/ContentError.h"

#include <array>
#include <sys/wait.h>

namespace
{
using Vantrel::Cli::ContentFolder;
using ContentFolderTest = CliFixture;

TEST_F(ContentFolderTest, TheGivenFolderThenTheWorkingFolderThenTheExecutablesFolder)
{
    const auto work = _scratch / "work";
    const auto bin = _scratch / "bin";
    std::filesystem::create_directories(work);
    std::filesystem::create_directories(bin / "content");
    // The test creates no folder called "mine", yet the name comes back unchanged: an explicit
    // choice is not replaced by a fallback.
    EXPECT_EQ(ContentFolder::Resolve(std::string("mine"), work, bin), "mine");
    EXPECT_EQ(ContentFolder::Resolve(std::nullopt, work, bin), bin / "content");
    // With both folders present the working folder now wins, and it is returned as the relative
    // path "content".
    std::filesystem::create_directories(work / "content");
    EXPECT_EQ(ContentFolder::Resolve(std::nullopt, work, bin), "content");
}

TEST_F(ContentFolderTest, SaysWhereItLooked)
{
    try
    {
        ContentFolder::Resolve(std::nullopt, _scratch / "work", _scratch / "bin");
        ADD_FAILURE() << "no folder found, yet no problem reported";
    }
    catch (const Vantrel::Gameplay::Logic::ContentException& e)
    {
        EXPECT_EQ(e.Error.ToString(),
                  "content: content folder not found (looked in " + (_scratch / "work" / "content").string() +
                      " and " + (_scratch / "bin" / "content").string() + "); name one with --content DIR");
    }
}

// The built tool, started in a folder without content, finds the content next to itself.
TEST_F(ContentFolderTest, TheToolRunsFromAnyFolder)
{
    const std::string tool = std::string(BB_BINARY_DIR) + "/cli/match3";
    std::array<int, 2> out{};
    ASSERT_EQ(::pipe(out.data()), 0);
    // A child process is used so that the change of folder below does not affect the other tests.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        // If chdir or execl fails, the child must leave through _exit, or it would go on running
        // the tests as a second copy. The parent then sees code 127.
        if (::chdir(_scratch.c_str()) == 0)
        {
            ::execl(tool.c_str(), tool.c_str(), "validate", static_cast<char*>(nullptr));
        }
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    std::array<char, 4096> buffer{};
    // read returns 0 only when every write end is closed, which is why the parent closed its own
    // first. The pipe is drained before waitpid, since a child blocked on a full pipe would never
    // exit.
    for (ssize_t n = 0; (n = ::read(out[0], buffer.data(), buffer.size())) > 0;)
    {
        text.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind(std::string(BB_BINARY_DIR) + "/cli/content: OK (", 0), 0u) << text;
}

} // namespace
