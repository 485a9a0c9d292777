/*
 * Checks logging, seeded random numbers, and the application's data files, web links and network
 * state. Log and Application are reached through static calls, so what a test sets there stays set
 * for later tests. Each setting is therefore put back: the minimum level, the data path, the link
 * opener and the reachability.
 */
#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "engine/services/RandomGenerator.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Engine;

TEST(LogService, LevelsFormatsAndCapture)
{
    ScopedLogCapture capture;
    // Placeholders are filled by index: {0} takes the first argument after the format and {1} the
    // second.
    Log::MessageFormat("[LocalizationManager] Could not get {0} translation for {1}", "de-de", "ui_play");
    Log::Warning("careful");
    Log::ErrorFormat("Cannot find panel of type {0}", "UIWinPanel");
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[0].Text, "[LocalizationManager] Could not get de-de translation for ui_play");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains("UIWinPanel"));
    // A line below the minimum level does not reach the capture either, so the count stays at 3.
    Log::SetMinimumLevel(LogLevel::Error);
    Log::Warning("dropped");
    Log::SetMinimumLevel(LogLevel::Message);
    EXPECT_EQ(capture.Lines().size(), 3u);
}

TEST(RandomService, SeededSequencesRepeatAndStayInRange)
{
    // Both generators must make the same calls in the same order, since each draw moves the
    // sequence on.
    RandomGenerator a(42);
    RandomGenerator b(42);
    for (int i = 0; i < 100; ++i)
    {
        // The whole-number range leaves out its upper end, giving 0 to 6, while the float range
        // below may reach 2.0.
        const int x = a.Range(0, 7);
        EXPECT_EQ(x, b.Range(0, 7));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 7);
        const float f = a.Range(-2.0f, 2.0f);
        EXPECT_EQ(f, b.Range(-2.0f, 2.0f));
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 2.0f);
    }
    // An empty range answers its lower end.
    EXPECT_EQ(a.Range(5, 5), 5);
    // A reversed range counts as empty too and answers its first argument.
    EXPECT_EQ(a.Range(3.0f, 1.0f), 3.0f);
}

TEST(ApplicationService, DataFilesStayInsideTheDataFolder)
{
    const std::filesystem::path previous = Application::DataPath();
    const auto root =
        std::filesystem::temp_directory_path() / ("bb_engine_data_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Localization");
    std::ofstream(root / "Localization" / "de-de.csv") << "ui_play;Spielen\n";
    // This file really exists beside the data folder, so a refusal below comes from where it lies,
    // not from its absence.
    std::ofstream(root.parent_path() / ("bb_engine_secret_" + std::to_string(::getpid()))) << "secret";
    Application::SetDataPath(root);

    ScopedLogCapture capture;
    EXPECT_EQ(Application::ReadDataFile("Localization/de-de.csv"),
              std::optional<std::string>("ui_play;Spielen\n"));
    EXPECT_EQ(Application::ReadDataFile("Localization/xx-xx.csv"), std::nullopt);
    // The third path starts inside the folder but climbs out: one ".." undoes "Localization" and
    // the next leaves the root.
    const std::string outside[] = {"../bb_engine_secret_" + std::to_string(::getpid()), "/etc/passwd",
                                   "Localization/../../x", ""};
    for (const std::string& path : outside)
    {
        EXPECT_EQ(Application::ReadDataFile(path), std::nullopt) << path;
    }
    // Files without an end are refused without being read (a pipe would block for ever).
    std::filesystem::create_symlink("/dev/zero", root / "zero.ogg");
    std::filesystem::create_directory(root / "folder.svg");
    // Stops the test if the pipe cannot be made, since a missing file would also answer nullopt
    // and prove nothing.
    ASSERT_EQ(::mkfifo((root / "pipe.csv").c_str(), 0600), 0);
    for (const char* path : {"zero.ogg", "folder.svg", "pipe.csv"})
    {
        EXPECT_EQ(Application::ReadDataFile(path), std::nullopt) << path;
    }
    // Only web addresses are handed to the browser (here: to a recording opener).
    std::vector<std::string> opened;
    Application::SetUrlOpener(
        [&opened](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Application::OpenURL("; rm -rf /"));
    EXPECT_TRUE(Application::OpenURL("https://example.com/terms"));
    // Exactly one entry: the two refused addresses never got as far as the opener.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/terms"});
    // The opener refers to the local list, so it must be replaced before that list goes away.
    Application::SetUrlOpener({});

    const NetworkReachability reachability = Application::InternetReachability();
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    Application::SetInternetReachability(reachability);

    Application::SetDataPath(previous);
    // Taking an error code keeps a failed cleanup from throwing and failing the test.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    std::filesystem::remove(root.parent_path() / ("bb_engine_secret_" + std::to_string(::getpid())), ignored);
}
