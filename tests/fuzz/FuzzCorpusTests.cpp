// Every input the loader fuzzers found a fault with (tests/fuzz-corpus/<target>/) and every seed,
// fed to the same entry point as the fuzzer, in the sanitizer build of the tests.

#include "fuzz/FuzzTarget.h"
#include "tools/RegularFile.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{

using Vantrel::Fuzz::FuzzTarget;

const std::filesystem::path CORPUS = std::filesystem::path(BB_SOURCE_DIR) / "tests" / "fuzz-corpus";

std::vector<std::string> TargetNames()
{
    std::vector<std::string> names;
    for (const FuzzTarget& target : Vantrel::Fuzz::Targets())
    {
        names.emplace_back(target.Name);
    }
    return names;
}

class FuzzCorpus : public testing::TestWithParam<std::string>
{
};

TEST_P(FuzzCorpus, SeedsAndKeptInputsAreHandled)
{
    // The parameter is just a name, so the target is looked up again here. ASSERT_NE ends the test
    // before a null target could be used below.
    const FuzzTarget* target = Vantrel::Fuzz::FindTarget(GetParam());
    ASSERT_NE(target, nullptr);
    const std::vector<std::string> seeds = target->Seeds();
    EXPECT_FALSE(seeds.empty());
    for (std::size_t i = 0; i < seeds.size(); ++i)
    {
        SCOPED_TRACE("seed " + std::to_string(i));
        EXPECT_NO_THROW(target->Run(seeds[i]));
    }
    const std::filesystem::path folder = CORPUS / GetParam();
    // A target without a kept-input folder passes on its seeds alone.
    if (!std::filesystem::is_directory(folder))
    {
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        files.push_back(entry.path());
    }
    // directory_iterator gives no fixed order. Sorting makes each run take the files in the same
    // order, so failures are easy to compare.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.string());
        const Vantrel::Tools::FileText input = Vantrel::Tools::ReadRegularFile(file);
        // A file that cannot be read ends the test for this target, and the files after it are not
        // run.
        ASSERT_TRUE(input.Ok()) << input.Problem;
        EXPECT_NO_THROW(target->Run(input.Text));
    }
}

// The target name becomes the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Loaders, FuzzCorpus, testing::ValuesIn(TargetNames()),
                         [](const testing::TestParamInfo<std::string>& test) { return test.param; });

TEST(FuzzCorpusFolders, EachIsNamedAfterATarget)
{
    ASSERT_TRUE(std::filesystem::is_directory(CORPUS));
    for (const auto& entry : std::filesystem::directory_iterator(CORPUS))
    {
        // Inputs in a folder that matches no target would never be run above.
        EXPECT_NE(Vantrel::Fuzz::FindTarget(entry.path().filename().string()), nullptr) << entry.path();
    }
}

} // namespace
