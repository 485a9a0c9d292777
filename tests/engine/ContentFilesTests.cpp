// Shipped content read through SDL_RWops keeps the limits of the file system's reads: regular
// files only, the size cap, no link out of the content folder.

#include "engine/platform/ContentFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using Engine::ContentFiles;

TEST(ContentFiles, ReadsRegularFilesOfTheFolderAndRefusesTheRest)
{
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("bb-content-files-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same id may have left; creating the links and the pipe
    // fails if their names already exist.
    fs::remove_all(root);
    fs::create_directories(root / "content" / "levels");
    std::ofstream(root / "content" / "blocks.json") << R"({"Blocks": []})";
    // 2048 bytes, twice the limit of 1024 passed to Read below.
    std::ofstream(root / "content" / "big.json") << std::string(2048, ' ');
    std::ofstream(root / "outside.json") << "{}";
    fs::create_symlink(root / "outside.json", root / "content" / "escape.json");
    // A link as such is allowed: this one ends inside the content folder, while escape.json ends
    // outside it.
    fs::create_symlink(root / "content" / "blocks.json", root / "content" / "levels" / "inside.json");
    // Opening a pipe that has no writer normally blocks, so the reader has to find out the kind of
    // file first or this test would hang.
    ASSERT_EQ(::mkfifo((root / "content" / "pipe.json").c_str(), 0600), 0);
    const fs::path content = root / "content";

    const struct
    {
        const char* File;
        std::string Problem; // empty: read
    } cases[] = {
        {"blocks.json", ""},
        {"levels/inside.json", ""},
        {"missing.json", "file not found"},
        {"levels", "is a folder, not a file"},
        {"pipe.json", "is a pipe, not a file"},
        {"big.json", "is larger than 1024 bytes, the limit for a data file"},
        {"escape.json", "leads out of the content folder through a symbolic link"},
    };
    for (const auto& c : cases)
    {
        const Vantrel::Tools::FileText file = ContentFiles::Read(content, content / c.File, 1024);
        EXPECT_EQ(file.Problem, c.Problem) << c.File;
        if (c.Problem.empty())
        {
            EXPECT_EQ(file.Text, R"({"Blocks": []})") << c.File;
        }
    }

    // Installed, the tools' reads of a content folder go the same way.
    ContentFiles::Install();
    EXPECT_EQ(Vantrel::Tools::ReadContainedFile(content, content / "escape.json").Problem,
              "leads out of the content folder through a symbolic link");
    EXPECT_EQ(Vantrel::Tools::ReadContainedFile(content, content / "blocks.json").Text, R"({"Blocks": []})");
    // The installed reader would outlast this test, so it is taken out again before other tests
    // read files.
    Vantrel::Tools::SetContainedFileReader({});
    fs::remove_all(root);
}

} // namespace
