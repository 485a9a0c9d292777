/*
 * Builds a scratch folder of ordinary, odd and linked files for each test and checks which of them
 * can be read. The plain reader follows symbolic links but accepts only regular files within a
 * size limit. The contained reader adds the rule that the resolved path must stay inside a given
 * folder. A refusal shows as a problem text, and success as an empty one with the bytes in the
 * result.
 */
#include "tools/RegularFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Vantrel::Tools::ReadRegularFile;

namespace
{

class RegularFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test runs that go on at the same time out of each other's folder.
        _dir = fs::temp_directory_path() / ("bb_regular_" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    fs::path _dir;
};

TEST_F(RegularFileTest, ReadsAWholeRegularFile)
{
    // Length 13 is 8 bytes of JSON, the zero byte and "tail", so a reader that stops at the zero
    // fails. The temporary stream closes at the end of the statement, which puts the bytes on disk
    // before they are read.
    std::ofstream(_dir / "a.json", std::ios::binary) << std::string("{\"a\": 1}\0tail", 13);
    const auto file = ReadRegularFile(_dir / "a.json");
    ASSERT_TRUE(file.Ok()) << file.Problem;
    EXPECT_EQ(file.Text, std::string("{\"a\": 1}\0tail", 13));
    fs::create_symlink(_dir / "a.json", _dir / "link.json");
    EXPECT_EQ(ReadRegularFile(_dir / "link.json").Text, file.Text);
}

// Files without an end, or without a file behind them, are refused without being read.
TEST_F(RegularFileTest, RefusesWhatIsNoRegularFileOrTooLarge)
{
    fs::create_directory(_dir / "folder.json");
    // A relative target is resolved from the link's own folder, so this link points at itself.
    fs::create_symlink("loop.json", _dir / "loop.json");
    fs::create_symlink("/dev/zero", _dir / "zero.json");
    fs::create_symlink("/dev/urandom", _dir / "random.json");
    // Opening a pipe for reading normally waits for a writer; none ever comes here, so a reader
    // that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo((_dir / "fifo.json").c_str(), 0600), 0);
    {
        // The inner scope closes the stream before the size is looked at. Writing one byte at 17
        // MiB makes the file 17 * 1024 * 1024 + 1 bytes long without writing the rest.
        std::ofstream big(_dir / "big.json", std::ios::binary);
        big.seekp(std::streamoff{17} * 1024 * 1024);
        big << 'x';
    }
    std::ofstream(_dir / "small.json") << "0123456789";
    struct Case
    {
        const char* File;
        std::size_t Limit;
        const char* Problem;
    } cases[] = {
        {"none.json", Vantrel::Tools::MAX_DATA_FILE_BYTES, "file not found"},
        {"none/deeper.json", Vantrel::Tools::MAX_DATA_FILE_BYTES, "file not found"},
        {"folder.json", Vantrel::Tools::MAX_DATA_FILE_BYTES, "is a folder, not a file"},
        {"loop.json", Vantrel::Tools::MAX_DATA_FILE_BYTES, "is a symbolic link that loops back on itself"},
        {"zero.json", Vantrel::Tools::MAX_DATA_FILE_BYTES, "is a device, not a file"},
        {"random.json", Vantrel::Tools::MAX_DATA_FILE_BYTES, "is a device, not a file"},
        {"fifo.json", Vantrel::Tools::MAX_DATA_FILE_BYTES, "is a pipe, not a file"},
        {"big.json", Vantrel::Tools::MAX_DATA_FILE_BYTES, "is larger than 16 MB, the limit for a data file"},
        {"small.json", 9, "is larger than 9 bytes, the limit for a data file"},
    };
    for (const Case& c : cases)
    {
        const auto file = ReadRegularFile(_dir / c.File, c.Limit);
        EXPECT_EQ(file.Problem, c.Problem) << c.File;
        EXPECT_TRUE(file.Text.empty()) << c.File;
    }
    // The limit itself is still allowed: the file holds 10 bytes, passes at 10 and was refused at
    // 9.
    EXPECT_TRUE(ReadRegularFile(_dir / "small.json", 10).Ok());
}

// A content folder's files stay inside it, wherever the folder itself is reached from.
TEST_F(RegularFileTest, FilesOfAFolderThatLeadOutOfItAreRefused)
{
    using Vantrel::Tools::ReadContainedFile;
    const fs::path content = _dir / "content";
    const fs::path outside = _dir / "outside";
    fs::create_directories(content / "levels");
    fs::create_directories(outside / "deeper");
    std::ofstream(outside / "secret.json") << "{}";
    std::ofstream(content / "levels" / "a.json") << "[1]";
    fs::create_symlink(outside / "secret.json", content / "out.json");
    // Resolves to outside/secret.json, so a path through "escape" crosses two links.
    fs::create_symlink("../secret.json", outside / "deeper" / "up.json");
    // A linked folder makes ".." treacherous: content/escape/../secret.json looks like
    // content/secret.json when shortened as text, but the file system goes to outside/deeper first
    // and ends at outside/secret.json.
    fs::create_symlink(outside / "deeper", content / "escape");
    // A link is no reason for refusal in itself; this one ends inside the folder.
    fs::create_symlink("levels/a.json", content / "in.json");
    fs::create_symlink("/dev/zero", content / "zero.json");
    // The folder may be reached through a link too, so both it and the file have to be resolved
    // before they are compared.
    fs::create_symlink(content, _dir / "linked");
    const char* const OUT = "leads out of the content folder through a symbolic link";
    struct Case
    {
        fs::path Folder;
        fs::path File;
        const char* Problem;
        // Kept apart from Problem because the two can differ: zero.json is refused as a device,
        // yet its link also leads out, which LeavesFolder still reports.
        bool LeadsOut;
    } cases[] = {
        {content, content / "levels" / "a.json", "", false},
        {content, content / "in.json", "", false},
        {content, content / "levels" / ".." / "levels" / "a.json", "", false},
        {_dir / "linked", _dir / "linked" / "levels" / "a.json", "", false},
        {content, content / "out.json", OUT, true},
        {content, content / "escape" / "up.json", OUT, true},
        {content, content / "escape" / ".." / "secret.json", OUT, true},
        // What is no regular file is refused for that first.
        {content, content / "zero.json", "is a device, not a file", true},
        {content, content / "none.json", "file not found", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.File.string());
        const auto file = ReadContainedFile(c.Folder, c.File);
        EXPECT_EQ(file.Problem, c.Problem);
        // A missing file does not count as leading out, so LeavesFolder gives an empty text for
        // none.json.
        EXPECT_EQ(Vantrel::Tools::LeavesFolder(c.Folder, c.File), c.LeadsOut ? OUT : "");
    }
    EXPECT_EQ(ReadContainedFile(content, content / "in.json").Text, "[1]");
}

} // namespace
