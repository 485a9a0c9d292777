/*
 * Checks that a relative path names something below its folder: "a/../b.svg" does, while "a/.."
 * ends at the folder itself and is refused, as is a path with backslashes, even one that would
 * stay inside.
 */
#include "tools/RelativePath.h"

#include <gtest/gtest.h>

using Vantrel::Tools::IsContainedRelativePath;

TEST(RelativePath, StaysInsideItsFolder)
{
    struct Case
    {
        const char* Path;
        bool Inside;
    } cases[] = {
        {"art/blocks/red.svg", true},
        {"levels/level_01.json", true},
        {"./a.svg", true},
        {"a/../b.svg", true},
        {"a//b", true},
        {"", false},
        {".", false},
        {"a/..", false},
        {"../secret", false},
        {"a/../../b", false},
        {"/etc/passwd", false},
        {"art\\..\\x", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IsContainedRelativePath(c.Path), c.Inside) << c.Path;
    }
}
