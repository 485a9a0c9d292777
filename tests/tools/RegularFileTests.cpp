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
        _dir = fs::temp_directory_path() / ("bb_regular_" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    fs::path _dir;
};

TEST_F(RegularFileTest, ReadsAWholeRegularFile)
{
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
    fs::create_symlink("loop.json", _dir / "loop.json");
    fs::create_symlink("/dev/zero", _dir / "zero.json");
    fs::create_symlink("/dev/urandom", _dir / "random.json");
    ASSERT_EQ(::mkfifo((_dir / "fifo.json").c_str(), 0600), 0);
    {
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
    EXPECT_TRUE(ReadRegularFile(_dir / "small.json", 10).Ok());
}

} // namespace
