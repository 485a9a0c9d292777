#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport
{

// Runs `body` in a child process that file permissions bind: when the tests run as root, the
// child takes the unprivileged "nobody" identity, so that a folder made read-only is read-only
// for it too. Expectations that fail in the child fail the calling test.
inline void RunUnprivileged(const std::function<void()>& body)
{
    constexpr uid_t NOBODY = 65534;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << "fork failed";
    if (child == 0)
    {
        if (::geteuid() == 0 && (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0))
        {
            std::fprintf(stderr, "cannot drop the privileges of root\n");
            ::_exit(2);
        }
        body();
        std::fflush(nullptr);
        // _exit: the child leaves the parent's test run, its leak check and its files alone.
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child did not end normally";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "expectations failed in the unprivileged child (see its output above)";
}

} // namespace TestSupport
