#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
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
    };
    const Case cases[] = {
        {"not a database",
         [](const fs::path& file) { WriteAll(file, "this is not a database, only text\n"); }, true},
        {"empty header with junk",
         [](const fs::path& file) { WriteAll(file, "SQLite format 3" + std::string(200, '\x7f')); }, true},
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
         true},
        {"foreign table",
         [](const fs::path& file)
         {
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE preferences (name TEXT, number REAL)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         true},
        {"a folder in the way",
         [](const fs::path& file)
         {
             fs::create_directories(file);
             WriteAll(file / "inside.txt", "kept");
         },
         false},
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
