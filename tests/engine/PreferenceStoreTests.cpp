#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"
#include "tests/support/Unprivileged.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <sqlite3.h>
#include <unistd.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace
{

// A fresh folder under the system's temporary folder, removed with the fixture.
class PreferenceStoreFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::random_device seed;
        _dir = fs::temp_directory_path() /
               ("bb-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(seed() % 1000000));
        fs::create_directories(_dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }

    fs::path File() const { return _dir / PreferenceStore::FILE_NAME; }

    std::vector<fs::path> Aside() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(_dir))
        {
            const std::string name = entry.path().filename().string();
            if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos)
            {
                found.push_back(entry.path());
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    static std::string ReadAll(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteAll(const fs::path& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    fs::path _dir;
};

} // namespace

TEST(PreferenceStore, ReadsSeeWritesAtOnceAndKeepOneKindPerKey)
{
    auto store = PreferenceStore::OpenInMemory();
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("coins"), 0);
    EXPECT_EQ(store->GetInt("coins", 7), 7);
    EXPECT_EQ(store->GetString("lang"), "");
    EXPECT_FALSE(store->HasKey("coins"));

    store->SetInt("coins", 250);
    store->SetString("lang", "de_de");
    EXPECT_EQ(store->GetInt("coins"), 250);
    EXPECT_EQ(store->GetString("lang"), "de_de");
    EXPECT_TRUE(store->HasPendingChanges());

    // A key holds one kind of value: asking for the other kind gives the default.
    EXPECT_EQ(store->GetString("coins", "none"), "none");
    EXPECT_EQ(store->GetInt("lang", -3), -3);
    store->SetString("coins", "many");
    EXPECT_EQ(store->GetInt("coins"), 0);
    EXPECT_EQ(store->GetString("coins"), "many");

    store->DeleteKey("coins");
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_TRUE(store->Flush());
    EXPECT_FALSE(store->HasPendingChanges());
}

TEST_F(PreferenceStoreFiles, MissingStoreIsCreatedWithItsFolder)
{
    const fs::path file = _dir / "nested" / "deeper" / PreferenceStore::FILE_NAME;
    ScopedLogCapture log;
    {
        auto store = PreferenceStore::Open(file);
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->FilePath(), file);
        EXPECT_FALSE(store->HasKey("anything"));
        store->SetInt("a", 1);
        EXPECT_TRUE(store->Flush());
    }
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// A store opened without creating its file: flushes and closing leave the folder empty until
// WriteFile, which writes everything held (deleted keys stay deleted); an existing file opens
// as usual.
TEST_F(PreferenceStoreFiles, AStoreWaitingForItsFileWritesNothingUntilAsked)
{
    const fs::path file = _dir / "player" / PreferenceStore::FILE_NAME;
    {
        auto store = PreferenceStore::OpenWithoutCreating(file);
        EXPECT_TRUE(store->IsWaitingForFile());
        store->SetInt("coins", 100);
        EXPECT_TRUE(store->Flush());
    }
    EXPECT_FALSE(fs::exists(file.parent_path()));
    {
        auto store = PreferenceStore::OpenWithoutCreating(file);
        EXPECT_FALSE(store->HasKey("coins"));
        store->SetInt("coins", 250);
        store->SetString("doomed", "x");
        EXPECT_TRUE(store->Flush());
        store->DeleteKey("doomed");
        store->SetString("lang", "pl_pl");
        EXPECT_TRUE(store->WriteFile());
        EXPECT_FALSE(store->IsWaitingForFile());
        EXPECT_EQ(store->FilePath(), file);
        EXPECT_FALSE(store->HasPendingChanges());
        store->SetInt("coins", 300);
    }
    auto reopened = PreferenceStore::OpenWithoutCreating(file);
    EXPECT_FALSE(reopened->IsWaitingForFile());
    EXPECT_EQ(reopened->GetInt("coins"), 300);
    EXPECT_EQ(reopened->GetString("lang"), "pl_pl");
    EXPECT_FALSE(reopened->HasKey("doomed"));
    EXPECT_TRUE(reopened->WriteFile());
}

TEST_F(PreferenceStoreFiles, FlushedValuesComeBackExactlyAfterReopening)
{
    const std::string awkward[] = {
        "",
        "plain",
        "'; DROP TABLE preferences; --",
        "{\"Data\":[{\"Id\":\"level_01\",\"Score\":-1}]}",
        std::string("with\0nul", 8),
        "Zażółć gęślą jaźń — Größe",
        std::string(100000, 'x'),
    };
    {
        auto store = PreferenceStore::Open(File());
        int n = 0;
        for (const auto& text : awkward)
        {
            store->SetString("text_" + std::to_string(n), text);
            store->SetString(text, "as key " + std::to_string(n));
            ++n;
        }
        store->SetInt("max", std::numeric_limits<int>::max());
        store->SetInt("min", std::numeric_limits<int>::min());
        store->SetInt("deleted", 5);
        ASSERT_TRUE(store->Flush());
        store->DeleteKey("deleted");
        store->SetInt("max", 2147483647);
        ASSERT_TRUE(store->Flush());
    }
    auto store = PreferenceStore::Open(File());
    int n = 0;
    for (const auto& text : awkward)
    {
        EXPECT_EQ(store->GetString("text_" + std::to_string(n)), text) << n;
        EXPECT_EQ(store->GetString(text), "as key " + std::to_string(n)) << n;
        ++n;
    }
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_FALSE(store->HasKey("deleted"));
    EXPECT_FALSE(store->HasPendingChanges());
}

TEST_F(PreferenceStoreFiles, StoreUsesWriteAheadJournalAndSurvivesClosingWithPendingChanges)
{
    {
        auto store = PreferenceStore::Open(File());
        store->SetInt("pending", 42);
        // No flush: closing the store flushes what is pending.
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT int_value FROM preferences WHERE key = 'pending'", -1, &stmt, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 42);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(PreferenceStoreFiles, DamagedStoreIsMovedAsideLoggedAndReplacedByAFreshOne)
{
    struct Case
    {
        const char* Name;
        void (*Damage)(const fs::path& file);
        bool KeepsBytes; // the damaged file's bytes are compared with the one kept aside
        const char* Reason;
    };
    const Case cases[] = {
        {"not a database",
         [](const fs::path& file) { WriteAll(file, "this is not a database, only text\n"); }, true,
         "cannot read: file is not a database"},
        {"empty header with junk",
         [](const fs::path& file) { WriteAll(file, "SQLite format 3" + std::string(200, '\x7f')); }, true,
         "file is not a database"},
        {"overwritten pages",
         [](const fs::path& file)
         {
             {
                 auto store = PreferenceStore::Open(file);
                 for (int i = 0; i < 400; ++i)
                 {
                     store->SetString("key_" + std::to_string(i),
                                      std::string(300, static_cast<char>('a' + i % 26)));
                 }
                 store->Flush();
             }
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
             std::string bytes = ReadAll(file);
             ASSERT_GT(bytes.size(), 4096u * 6);
             for (std::size_t i = 4096 * 2; i < 4096 * 5; ++i)
             {
                 bytes[i] = static_cast<char>(i * 7);
             }
             WriteAll(file, bytes);
         },
         true, "damaged (Page "},
        {"foreign table",
         [](const fs::path& file)
         {
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE preferences (name TEXT, number REAL)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         true, "no such column: key"},
        {"a folder in the way",
         [](const fs::path& file)
         {
             fs::create_directories(file);
             WriteAll(file / "inside.txt", "kept");
         },
         false, "cannot open: unable to open database file"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        c.Damage(File());
        const std::string before = fs::is_regular_file(File()) ? ReadAll(File()) : std::string();

        ManualClock clock(FromOADate(46014.5)); // 2025-12-23 12:00
        ScopedLogCapture log;
        {
            auto store = PreferenceStore::Open(File(), clock);
            EXPECT_TRUE(store->IsPersistent());
            EXPECT_FALSE(store->HasKey("key_0"));
            store->SetString("fresh", "start");
            EXPECT_TRUE(store->Flush());
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(File().string()));
        // One line, with the reason the file was refused.
        for (const auto& line : log.Lines())
        {
            EXPECT_EQ(line.Text.find('\n'), std::string::npos) << line.Text;
            EXPECT_EQ(line.Text.find("not an error"), std::string::npos) << line.Text;
            EXPECT_NE(line.Text.find(c.Reason), std::string::npos) << line.Text;
        }

        const auto aside = Aside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0].filename().string(),
                  std::string(PreferenceStore::FILE_NAME) + ".damaged-20251223T120000Z");
        EXPECT_TRUE(log.Contains(aside[0].string()));
        if (c.KeepsBytes)
        {
            EXPECT_TRUE(ReadAll(aside[0]) == before) << "the damaged bytes were not kept";
        }
        else
        {
            EXPECT_TRUE(fs::exists(aside[0] / "inside.txt"));
        }

        auto reopened = PreferenceStore::Open(File(), clock);
        EXPECT_EQ(reopened->GetString("fresh"), "start");
    }
}

TEST_F(PreferenceStoreFiles, DamagedStoresMovedAsideInTheSameSecondKeepDistinctNames)
{
    ManualClock clock(FromOADate(46014.5));
    ScopedLogCapture log;
    for (int i = 0; i < 3; ++i)
    {
        WriteAll(File(), "garbage " + std::to_string(i));
        PreferenceStore::Open(File(), clock);
    }
    const auto aside = Aside();
    ASSERT_EQ(aside.size(), 3u);
    EXPECT_EQ(ReadAll(aside[0]), "garbage 0");
    EXPECT_EQ(ReadAll(aside[1]), "garbage 1");
    EXPECT_EQ(ReadAll(aside[2]), "garbage 2");
}

TEST_F(PreferenceStoreFiles, AStoreReachedThroughALinkedFolderOpensNormally)
{
    fs::create_directories(_dir / "real");
    fs::create_directory_symlink(_dir / "real", _dir / "linked");
    const fs::path file = _dir / "linked" / PreferenceStore::FILE_NAME;
    ScopedLogCapture log;
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("coins", 7);
    }
    auto store = PreferenceStore::Open(file);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("coins"), 7);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(Aside().empty());
}

TEST_F(PreferenceStoreFiles, AStoreThatCannotBeCreatedRunsInMemoryAndTouchesNothing)
{
    WriteAll(_dir / "a file", "not a folder");
    ScopedLogCapture log;
    auto store = PreferenceStore::Open(_dir / "a file" / PreferenceStore::FILE_NAME);
    EXPECT_FALSE(store->IsPersistent());
    store->SetString("lang", "de_de");
    EXPECT_EQ(store->GetString("lang"), "de_de");
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("in memory only"));
    EXPECT_EQ(ReadAll(_dir / "a file"), "not a folder");
    EXPECT_TRUE(Aside().empty());
}

// A store that cannot be written (a read-only folder or file): what it holds is read and played
// from, changes stay in memory, the reason is told, and the file is never written.
TEST_F(PreferenceStoreFiles, AStoreThatCannotBeWrittenIsReadAndLeftAsItIs)
{
    struct Case
    {
        const char* Name;
        bool ReadOnlyFolder;
        bool JournalLeftBehind; // a writer stopped before closing: the last flush is in the journal
    } cases[] = {
        {"read-only folder", true, false},
        {"read-only file", false, false},
        {"read-only folder with a journal", true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        fs::permissions(_dir, fs::perms::owner_all, fs::perm_options::add);
        for (const auto& entry : fs::directory_iterator(_dir))
        {
            fs::remove_all(entry.path());
        }
        {
            auto store = PreferenceStore::Open(File());
            store->SetInt("user_coins_amount", 250000);
            store->SetString("user_lang", "de_de");
            ASSERT_TRUE(store->Flush());
            if (c.JournalLeftBehind)
            {
                store->SetInt("user_coins_amount", 260000);
                ASSERT_TRUE(store->Flush());
                // Copies as a crash would leave them: the journal beside the file.
                for (const char* suffix : {"", "-wal", "-shm"})
                {
                    fs::copy_file(File().string() + suffix, _dir / (std::string("copy") + suffix));
                }
            }
        }
        if (c.JournalLeftBehind)
        {
            for (const char* suffix : {"", "-wal", "-shm"})
            {
                fs::rename(_dir / (std::string("copy") + suffix), File().string() + suffix);
            }
        }
        const int coins = c.JournalLeftBehind ? 260000 : 250000;
        std::map<std::string, std::string> before;
        for (const auto& entry : fs::directory_iterator(_dir))
        {
            before[entry.path().filename().string()] = ReadAll(entry.path());
            fs::permissions(entry.path(),
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        if (c.ReadOnlyFolder)
        {
            fs::permissions(_dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
        }

        TestSupport::RunUnprivileged(
            [&]
            {
                ScopedLogCapture log;
                auto store = PreferenceStore::Open(File());
                EXPECT_EQ(store->GetInt("user_coins_amount"), coins);
                EXPECT_EQ(store->GetString("user_lang"), "de_de");
                EXPECT_FALSE(store->IsPersistent());
                EXPECT_NE(store->SaveProblem().find(File().string()), std::string::npos)
                    << store->SaveProblem();
                EXPECT_EQ(log.Count(LogLevel::Error), 1);
                EXPECT_TRUE(log.Contains("plays from what it holds"));
                store->SetInt("user_coins_amount", 1);
                store->Flush();
                EXPECT_EQ(store->GetInt("user_coins_amount"), 1);
            });

        fs::permissions(_dir, fs::perms::owner_all, fs::perm_options::add);
        std::map<std::string, std::string> after;
        for (const auto& entry : fs::directory_iterator(_dir))
        {
            after[entry.path().filename().string()] = ReadAll(entry.path());
        }
        EXPECT_TRUE(after == before) << "the store's files changed";
        EXPECT_TRUE(Aside().empty());
    }
}

TEST_F(PreferenceStoreFiles, AnIntegerBeyondTheRangeIsHeldAtItsEndWithAWarning)
{
    PreferenceStore::Open(File())->SetInt("user_coins_amount", 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "UPDATE preferences SET int_value = 5000000000 WHERE key = 'user_coins_amount'", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    ScopedLogCapture log;
    auto store = PreferenceStore::Open(File());
    EXPECT_EQ(store->GetInt("user_coins_amount"), std::numeric_limits<int>::max());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("value 5000000000 of key \"user_coins_amount\" is out of the integer range"));
}
