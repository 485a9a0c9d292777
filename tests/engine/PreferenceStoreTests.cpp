/*
 * Drives PreferenceStore through round trips, damaged or foreign files, unwritable places, rows of
 * the wrong kind and locks held by another connection. File tests share a fixture with a folder of
 * its own: they open a store, change it, let it go out of scope so that it closes, then inspect
 * the result through a second store, raw SQLite calls or the folder's contents. The inner scopes
 * matter, since closing flushes what is pending. Log captures are put up before the Open they
 * watch, because its messages are among those counted. Tests that expect an exact time stamp in a
 * name pass a ManualClock.
 */
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"
#include "tests/support/Unprivileged.h"
#include "tools/RegularFile.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace
{

// A fresh folder under the system's temporary folder, removed with the fixture.
class PreferenceStoreFiles : public ::testing::Test
{
protected:
    // The process id keeps apart test programs running side by side; the random number keeps apart
    // the fixtures of one process, which all have the same id.
    void SetUp() override
    {
        std::random_device seed;
        _dir = fs::temp_directory_path() /
               ("bb-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(seed() % 1000000));
        fs::create_directories(_dir);
    }
    void TearDown() override
    {
        // With an error code, a failed removal is ignored instead of throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }

    // Only names the path. A test that needs something there opens a store on it or writes the
    // bytes itself.
    fs::path File() const { return _dir / PreferenceStore::FILE_NAME; }

    // Lists what was moved aside directly in the test's folder, without descending into
    // subfolders. Journal and shared-memory companions are left out, so one damaged store counts
    // as one entry even if such files were moved along with it.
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
        // A directory iterator promises no order. Tests index into the result, and the one with
        // several moves in the same second needs the names to sort in the order of the moves.
        std::sort(found.begin(), found.end());
        return found;
    }

    // Binary mode keeps each byte as it is, which the before-and-after comparisons need. A file
    // that cannot be opened gives an empty string, not an error.
    static std::string ReadAll(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Replaces the whole content, so nothing of a longer earlier file stays behind the new bytes.
    // The folder must exist already; the stream closes the file on return.
    static void WriteAll(const fs::path& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // Set in SetUp. Whatever a test creates must lie below it, or TearDown leaves it behind.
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
    // The default of 7 was only returned, not stored: reading a missing key must not create it.
    EXPECT_FALSE(store->HasKey("coins"));

    store->SetInt("coins", 250);
    store->SetString("lang", "de_de");
    EXPECT_EQ(store->GetInt("coins"), 250);
    EXPECT_EQ(store->GetString("lang"), "de_de");
    EXPECT_TRUE(store->HasPendingChanges());

    // A key holds one kind of value: asking for the other kind gives the default.
    EXPECT_EQ(store->GetString("coins", "none"), "none");
    EXPECT_EQ(store->GetInt("lang", -3), -3);
    // Writing the other kind replaces the value: the 250 is gone, so GetInt falls back to its
    // default of 0 and does not return the old number.
    store->SetString("coins", "many");
    EXPECT_EQ(store->GetInt("coins"), 0);
    EXPECT_EQ(store->GetString("coins"), "many");

    store->DeleteKey("coins");
    EXPECT_FALSE(store->HasKey("coins"));
    // Without a file a flush still succeeds and clears the pending mark, so callers need no
    // special case for a store in memory.
    EXPECT_TRUE(store->Flush());
    EXPECT_FALSE(store->HasPendingChanges());
}

// Two levels of folders are missing as well as the file. This is an ordinary first start, so it
// must not be logged as an error.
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
    // The "player" folder does not exist yet, so checking for the parent folder below shows that
    // neither the file nor its folder was made.
    const fs::path file = _dir / "player" / PreferenceStore::FILE_NAME;
    {
        auto store = PreferenceStore::OpenWithoutCreating(file);
        EXPECT_TRUE(store->IsWaitingForFile());
        store->SetInt("coins", 100);
        // The flush reports success although nothing reaches the disk. The 100 is lost with this
        // store, which is why the next one does not have the key.
        EXPECT_TRUE(store->Flush());
    }
    EXPECT_FALSE(fs::exists(file.parent_path()));
    {
        auto store = PreferenceStore::OpenWithoutCreating(file);
        EXPECT_FALSE(store->HasKey("coins"));
        store->SetInt("coins", 250);
        // Flushed while there is no file and deleted afterwards, so WriteFile must write the
        // present contents and not what an earlier flush saw.
        store->SetString("doomed", "x");
        EXPECT_TRUE(store->Flush());
        store->DeleteKey("doomed");
        store->SetString("lang", "pl_pl");
        EXPECT_TRUE(store->WriteFile());
        EXPECT_FALSE(store->IsWaitingForFile());
        EXPECT_EQ(store->FilePath(), file);
        EXPECT_FALSE(store->HasPendingChanges());
        // Set after WriteFile and never flushed explicitly: the store is now tied to its file, so
        // closing it saves the 300, which replaces the 250 written before.
        store->SetInt("coins", 300);
    }
    auto reopened = PreferenceStore::OpenWithoutCreating(file);
    EXPECT_FALSE(reopened->IsWaitingForFile());
    EXPECT_EQ(reopened->GetInt("coins"), 300);
    EXPECT_EQ(reopened->GetString("lang"), "pl_pl");
    EXPECT_FALSE(reopened->HasKey("doomed"));
    // Asking again when the file is already there is allowed and reports success.
    EXPECT_TRUE(reopened->WriteFile());
}

TEST_F(PreferenceStoreFiles, FlushedValuesComeBackExactlyAfterReopening)
{
    // Each text serves as a value and as a key, so quoting, length and encoding are tried on both
    // sides. The one with a nul gives its length, 4 + 1 + 3 = 8, as the string would otherwise end
    // at "with".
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
            // The number in the value ties each key to its text, so two keys that were cut short
            // or mixed up would show as a wrong number on reading.
            store->SetString(text, "as key " + std::to_string(n));
            ++n;
        }
        store->SetInt("max", std::numeric_limits<int>::max());
        store->SetInt("min", std::numeric_limits<int>::min());
        store->SetInt("deleted", 5);
        ASSERT_TRUE(store->Flush());
        // The first flush has already put this key in the file, so the second one must remove the
        // row and not merely drop a change that was never saved.
        store->DeleteKey("deleted");
        // The same number as the limit written before: setting a key to the value it already holds
        // must leave it readable and the flush successful.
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
    // Looks at the file through SQLite itself, so the result does not depend on the store's own
    // reading code. Opening read-only also fails if the store left no file, where the default mode
    // would create an empty one.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // SQLite records write-ahead mode in the database file, so a new connection reports the mode
    // the store chose.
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

// Each case puts something unusable at the store's path. Opening must then move it aside whole,
// log one error with the reason and start an empty store that works and can be reopened.
TEST_F(PreferenceStoreFiles, DamagedStoreIsMovedAsideLoggedAndReplacedByAFreshOne)
{
    struct Case
    {
        const char* Name;
        // A plain function pointer, so the lambdas in the table cannot capture anything. The
        // helpers below are static for that reason: a static local can be used without a capture.
        void (*Damage)(const fs::path& file);
        // What is kept aside: the damaged file's bytes (compared), or the thing in its place.
        enum
        {
            Bytes,
            Folder,
            Pipe,
            Link
        } Kept;
        // A piece of text that each captured log line must contain.
        const char* Reason;
    };
    // A store of a few pages, closed cleanly (its journal folded into the file).
    static const auto storeOfPages = [](const fs::path& file)
    {
        auto store = PreferenceStore::Open(file);
        // Twenty texts of 300 bytes make 6000 bytes, more than one page of 4096. key_0 holds 300
        // times 'a', which the symbolic link case reads back.
        for (int i = 0; i < 20; ++i)
        {
            store->SetString("key_" + std::to_string(i), std::string(300, static_cast<char>('a' + i)));
        }
        store->Flush();
    };
    // Runs SQL on the file as another program would.
    static const auto runSql = [](const fs::path& file, const char* sql)
    {
        // sqlite3_open creates a missing file, so the cases that begin with an empty folder get
        // their database from this call.
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    const Case cases[] = {
        {"not a database",
         [](const fs::path& file) { WriteAll(file, "this is not a database, only text\n"); }, Case::Bytes,
         "cannot read: file is not a database"},
        {"empty header with junk",
         [](const fs::path& file) { WriteAll(file, "SQLite format 3" + std::string(200, '\x7f')); },
         Case::Bytes, "file is not a database"},
        {"overwritten pages",
         [](const fs::path& file)
         {
             {
                 auto store = PreferenceStore::Open(file);
                 // 400 texts of 300 bytes are 120000 bytes, far more than the range overwritten
                 // below.
                 for (int i = 0; i < 400; ++i)
                 {
                     store->SetString("key_" + std::to_string(i),
                                      std::string(300, static_cast<char>('a' + i % 26)));
                 }
                 store->Flush();
             }
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             // Moves the journal's pages into the main file and empties the journal. Otherwise
             // intact pages in the journal could hide the damage done to the file.
             sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
             std::string bytes = ReadAll(file);
             // An ASSERT here leaves only this lambda, not the whole test.
             ASSERT_GT(bytes.size(), 4096u * 6);
             // Overwrites bytes 8192 to 20479, the third to fifth pages. The first page with the
             // header stays intact, so the file still passes for a database and the damage shows
             // only when its pages are examined.
             for (std::size_t i = std::size_t{4096} * 2; i < std::size_t{4096} * 5; ++i)
             {
                 // Keeps the low byte of i * 7: 8192 * 7 = 57344 is a multiple of 256, so the run
                 // starts 0, 7, 14 and so on.
                 bytes[i] = static_cast<char>(i * 7);
             }
             WriteAll(file, bytes);
         },
         Case::Bytes, "damaged (Page "},
        {"foreign table",
         [](const fs::path& file) { runSql(file, "CREATE TABLE preferences (name TEXT, number REAL)"); },
         Case::Bytes, "a preferences table of another shape"},
        {"the store's table without its primary key",
         [](const fs::path& file)
         {
             // The columns have the expected names, but two rows share 'key_0', which a primary
             // key would forbid. Comparing column names alone would accept this table.
             runSql(file, "CREATE TABLE preferences (key TEXT NOT NULL, int_value INTEGER, text_value TEXT);"
                          "INSERT INTO preferences VALUES ('key_0', 1, NULL), ('key_0', 2, NULL)");
         },
         Case::Bytes, "a preferences table of another shape"},
        {"another program's database",
         [](const fs::path& file)
         {
             // There is no preferences table here at all. A valid database holding someone else's
             // table must be refused, not have the store's table added to it.
             runSql(file, "CREATE TABLE contacts (name TEXT, phone TEXT);"
                          "INSERT INTO contacts VALUES ('Ann', '555')");
         },
         Case::Bytes, "a database of another program (it holds table contacts)"},
        {"another program's database with a table of our name",
         [](const fs::path& file)
         {
             // The preferences table would pass by itself; the extra photos table is what marks
             // the file as foreign.
             runSql(file, "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, "
                          "text_value TEXT); CREATE TABLE photos (id INTEGER)");
         },
         Case::Bytes, "a database of another program (it holds table photos)"},
        {"truncated by a few bytes",
         [](const fs::path& file)
         {
             storeOfPages(file);
             // No journal may be left, so that the cut below hits the only copy of the data.
             ASSERT_FALSE(fs::exists(file.string() + "-wal"));
             ASSERT_GT(fs::file_size(file), 4096u);
             // Cuts into the last page, so the length is no longer a whole number of pages: 8192
             // bytes, for example, would become 8180.
             fs::resize_file(file, fs::file_size(file) - 12);
         },
         Case::Bytes, "truncated: "},
        {"a folder in the way",
         [](const fs::path& file)
         {
             fs::create_directories(file);
             // Shows later that the folder was moved with its contents.
             WriteAll(file / "inside.txt", "kept");
         },
         Case::Folder, "is not a regular file"},
        {"a named pipe in the way", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         Case::Pipe, "is not a regular file"},
        {"a symbolic link to a store",
         [](const fs::path& file)
         {
             // The target is a sound store, so the link itself is the only ground for refusal. It
             // lies in a subfolder, where Aside does not look.
             const fs::path elsewhere = file.parent_path() / "elsewhere";
             fs::create_directories(elsewhere);
             storeOfPages(elsewhere / "other.db");
             fs::create_symlink(elsewhere / "other.db", file);
         },
         Case::Link, "is a symbolic link"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Starts each case with an empty folder. The clock is the same for each, so an entry left
        // from the case before would take the expected name and spoil the count.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        c.Damage(File());
        // Only a regular file is read, and the status is taken without following a link. Reading
        // the named pipe would block until something opened it for writing.
        const std::string before =
            fs::is_regular_file(fs::symlink_status(File())) ? ReadAll(File()) : std::string();

        ManualClock clock(FromOADate(46014.5)); // 2025-12-23 12:00
        // Begins after the damage is done, so the stores opened to prepare it are not counted, and
        // outlives the store below, so messages from its closing are.
        ScopedLogCapture log;
        {
            auto store = PreferenceStore::Open(File(), clock);
            EXPECT_TRUE(store->IsPersistent());
            // Several of the refused files hold a key_0; finding it here would mean that their
            // contents had been taken over.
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
            // "not an error" is SQLite's text for a successful result. Finding it would mean the
            // reason was asked for after the failure had been overwritten.
            EXPECT_EQ(line.Text.find("not an error"), std::string::npos) << line.Text;
            EXPECT_NE(line.Text.find(c.Reason), std::string::npos) << line.Text;
        }

        const auto aside = Aside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0].filename().string(),
                  std::string(PreferenceStore::FILE_NAME) + ".damaged-20251223T120000Z");
        EXPECT_TRUE(log.Contains(aside[0].string()));
        switch (c.Kept)
        {
        case Case::Bytes:
            // Compared inside EXPECT_TRUE, so a mismatch does not print the whole file.
            EXPECT_TRUE(ReadAll(aside[0]) == before) << "the damaged bytes were not kept";
            break;
        case Case::Folder:
            EXPECT_TRUE(fs::exists(aside[0] / "inside.txt"));
            break;
        case Case::Pipe:
            EXPECT_TRUE(fs::is_fifo(fs::symlink_status(aside[0])));
            break;
        case Case::Link:
            // The link is kept; what it leads to is neither read nor written.
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(aside[0])));
            EXPECT_EQ(PreferenceStore::Open(_dir / "elsewhere" / "other.db")->GetString("key_0"),
                      std::string(300, 'a'));
            break;
        }

        // The replacement must itself be accepted on the next start, with the value flushed into
        // it.
        auto reopened = PreferenceStore::Open(File(), clock);
        EXPECT_EQ(reopened->GetString("fresh"), "start");
    }
}

// The clock stands still, so all three moves get the same time stamp and must be told apart by
// something more in the name.
TEST_F(PreferenceStoreFiles, DamagedStoresMovedAsideInTheSameSecondKeepDistinctNames)
{
    ManualClock clock(FromOADate(46014.5));
    ScopedLogCapture log;
    for (int i = 0; i < 3; ++i)
    {
        WriteAll(File(), "garbage " + std::to_string(i));
        // The returned store is dropped at once, which closes it before the next turn overwrites
        // the fresh file with new garbage.
        PreferenceStore::Open(File(), clock);
    }
    const auto aside = Aside();
    ASSERT_EQ(aside.size(), 3u);
    EXPECT_EQ(ReadAll(aside[0]), "garbage 0");
    EXPECT_EQ(ReadAll(aside[1]), "garbage 1");
    EXPECT_EQ(ReadAll(aside[2]), "garbage 2");
}

// A link among the folders on the way is accepted; only a link in place of the store file itself
// is refused, as the damaged-store cases show.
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
    // A regular file stands where a folder is needed, so creating the store fails whatever rights
    // the test runs with.
    WriteAll(_dir / "a file", "not a folder");
    ScopedLogCapture log;
    auto store = PreferenceStore::Open(_dir / "a file" / PreferenceStore::FILE_NAME);
    EXPECT_FALSE(store->IsPersistent());
    store->SetString("lang", "de_de");
    EXPECT_EQ(store->GetString("lang"), "de_de");
    // Succeeds although nothing can be saved: a store that has fallen back to memory flushes like
    // one opened in memory.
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
        bool JournalLeftBehind;        // a writer stopped before closing: the last flush is in the journal
        bool SharedMemoryGone = false; // only the journal is left beside the file
    } cases[] = {
        {"read-only folder", true, false},
        {"read-only file", false, false},
        {"read-only folder with a journal", true, true},
        {"read-only folder with a journal and no shared-memory file", true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // An earlier case may have taken away the right to write in the folder, and without it
        // nothing in it can be deleted.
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
                // This second flush reaches only the journal while the store is open, so the main
                // file and the journal differ by it.
                store->SetInt("user_coins_amount", 260000);
                ASSERT_TRUE(store->Flush());
                // Copies as a crash would leave them: the journal beside the file.
                for (const char* suffix : {"", "-wal", "-shm"})
                {
                    // Copied while the store is still open, since closing folds the journal into
                    // the file and removes it.
                    fs::copy_file(File().string() + suffix, _dir / (std::string("copy") + suffix));
                }
            }
        }
        if (c.JournalLeftBehind)
        {
            for (const char* suffix : {"", "-wal", "-shm"})
            {
                // Once the store has closed, the copies take the place of its tidy file, bringing
                // back the state with the last flush still in the journal.
                fs::rename(_dir / (std::string("copy") + suffix), File().string() + suffix);
            }
            if (c.SharedMemoryGone)
            {
                // SQLite normally rebuilds this index of the journal when it is missing, but
                // cannot create it in a read-only folder. The journal must be read all the same.
                fs::remove(File().string() + "-shm");
            }
        }
        // With a journal left behind, reading 250000 would mean that it had been ignored and the
        // last flush lost.
        const int coins = c.JournalLeftBehind ? 260000 : 250000;
        std::map<std::string, std::string> before;
        for (const auto& entry : fs::directory_iterator(_dir))
        {
            // The bytes are recorded for each file, the journal and shared-memory file included.
            // All of them become read-only in each case; the folder only in some.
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

        // Permission bits do not bind the superuser, so a test run as root has to give up its
        // rights for this part or the store would be writable.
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
                // The result is not checked, only the effects: the new value stays readable in
                // memory and, below, the files are unchanged.
                store->Flush();
                EXPECT_EQ(store->GetInt("user_coins_amount"), 1);
            });

        // Gives the folder back to its owner; otherwise neither the next case nor TearDown could
        // delete anything in it.
        fs::permissions(_dir, fs::perms::owner_all, fs::perm_options::add);
        std::map<std::string, std::string> after;
        for (const auto& entry : fs::directory_iterator(_dir))
        {
            after[entry.path().filename().string()] = ReadAll(entry.path());
        }
        // Whole maps are compared, so a file that was added or has vanished fails as well as a
        // changed one.
        EXPECT_TRUE(after == before) << "the store's files changed";
        EXPECT_TRUE(Aside().empty());
    }
}

TEST_F(PreferenceStoreFiles, AnIntegerBeyondTheRangeIsHeldAtItsEndWithAWarning)
{
    // The temporary store closes at the end of the statement, which flushes the value and leaves a
    // row for the update below.
    PreferenceStore::Open(File())->SetInt("user_coins_amount", 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // SQLite integers have 64 bits, so the file can hold this. Keeping only the low 32 bits would
    // give 705032704, a believable but wrong amount; the store must give 2147483647.
    sqlite3_exec(db, "UPDATE preferences SET int_value = 5000000000 WHERE key = 'user_coins_amount'", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    ScopedLogCapture log;
    auto store = PreferenceStore::Open(File());
    EXPECT_EQ(store->GetInt("user_coins_amount"), std::numeric_limits<int>::max());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("value 5000000000 of key \"user_coins_amount\" is out of the integer range"));
}

// A row that holds no value the store can use is moved to a key of its own in the file, never
// read and never overwritten; each such copy keeps its own name, and a copy is never moved again.
TEST_F(PreferenceStoreFiles, ValuesOfTheWrongKindOrSizeAreKeptAsideInTheFile)
{
    PreferenceStore::Open(File())->SetString("nickname", "x");
    // One byte over the limit, 16777217 in all, the size the log message and the row check below
    // expect.
    const std::string huge(Vantrel::Tools::MAX_DATA_FILE_BYTES + 1, 'a');
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        // SQLite does not enforce a column's type, so these rows can be inserted although the
        // store could not have written them.
        sqlite3_exec(
            db,
            "INSERT INTO preferences VALUES ('coins_real', 12.5, NULL), ('coins_blob', x'0102', NULL),"
            "('game_progress_json', NULL, x'7b7d'), ('kept.corrupt-20200101T000000Z', 1.5, NULL)",
            nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO preferences VALUES ('huge', NULL, ?1)", -1, &insert, nullptr);
        // SQLITE_STATIC makes SQLite use the string's memory without copying it, so huge must
        // outlive the statement.
        sqlite3_bind_text(insert, 1, huge.data(), static_cast<int>(huge.size()), SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_finalize(insert);
        sqlite3_close(db);
    }
    ManualClock clock(FromOADate(46014.5)); // 2025-12-23 12:00
    const std::string stamp = ".corrupt-20251223T120000Z";
    {
        ScopedLogCapture log;
        auto store = PreferenceStore::Open(File(), clock);
        for (const char* key : {"coins_real", "coins_blob", "game_progress_json", "huge"})
        {
            SCOPED_TRACE(key);
            EXPECT_FALSE(store->HasKey(key));
            EXPECT_TRUE(log.Contains(std::string("\"") + key + "\" holds "));
            EXPECT_TRUE(log.Contains(std::string(key) + stamp));
        }
        EXPECT_TRUE(log.Contains("holds a real number"));
        EXPECT_TRUE(log.Contains("holds a blob"));
        EXPECT_TRUE(log.Contains("holds a text of 16777217 bytes"));
        EXPECT_EQ(log.Count(LogLevel::Error), 4) << "a copy kept aside before is not moved again";
        // The game writes the key afresh; the copy is not touched, and another copy of the same
        // key gets a name of its own.
        store->SetInt("coins_real", 7);
        // The plain stamped name belongs to the row moved at opening, hence the "-2". The call
        // only yields a name: the rows read below still have the 7 under coins_real and nothing
        // ending in "-2".
        EXPECT_EQ(store->KeepAsideKey("coins_real"), "coins_real" + stamp + "-2");
        EXPECT_TRUE(store->Flush());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    std::map<std::string, std::string> rows;
    sqlite3_stmt* select = nullptr;
    // Sums up each row as the kind of both columns and the size of its value. The cast to a blob
    // makes length count bytes: 12.5 counts as the four characters of its text, the 7 as one.
    sqlite3_prepare_v2(db,
                       "SELECT key, typeof(int_value) || '/' || typeof(text_value) || '/' || "
                       "length(CAST(coalesce(int_value, text_value) AS BLOB)) FROM preferences",
                       -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW)
    {
        // The text from SQLite is valid only until the next step; the map's strings keep copies.
        rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    // The complete contents, so a lost row or an extra one fails too. The moved rows keep their
    // kind and size under the new key.
    const std::map<std::string, std::string> expected = {
        {"nickname", "null/text/1"},
        {"coins_real", "integer/null/1"},
        {"coins_real" + stamp, "real/null/4"},
        {"coins_blob" + stamp, "blob/null/2"},
        {"game_progress_json" + stamp, "null/blob/2"},
        {"huge" + stamp, "null/text/16777217"},
        {"kept.corrupt-20200101T000000Z", "real/null/3"},
    };
    EXPECT_EQ(rows, expected);

    // A second start must find nothing left to move, or the copies would be renamed and reported
    // at each opening.
    ScopedLogCapture again;
    EXPECT_EQ(PreferenceStore::Open(File(), clock)->GetInt("coins_real"), 7);
    EXPECT_EQ(again.Count(LogLevel::Error), 0);
}

// Another program holding the store for writing made every flush wait two seconds for it, and
// the start four: a flush now answers at once that it cannot save, keeps its changes, and the
// next flush after the holder is gone writes them.
TEST_F(PreferenceStoreFiles, AFlushNeverWaitsForAnotherProgramHoldingTheStore)
{
    auto store = PreferenceStore::Open(File());
    store->SetInt("user_coins_amount", 1);
    ASSERT_TRUE(store->Flush());

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &holder), SQLITE_OK);
    // Takes the write lock at once, without waiting for a first change. In write-ahead mode others
    // can still read, but not write.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The holder lets go after a second: a flush that waited for it would then succeed.
    std::thread release(
        [holder]
        {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        });
    ScopedLogCapture log;
    store->SetInt("user_coins_amount", 2);
    // Kept in a variable and checked only after the join: leaving the test with the thread
    // unjoined would end the program. The holder is closed after the join too, since the thread
    // still uses it.
    const bool flushed = store->Flush();
    release.join();
    sqlite3_close(holder);
    EXPECT_FALSE(flushed) << "the flush waited for the other program";
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_NE(store->SaveProblem().find("locked"), std::string::npos) << store->SaveProblem();
    // The change is readable from memory although the file still holds 1.
    EXPECT_EQ(store->GetInt("user_coins_amount"), 2);

    // No value is set again, so success here shows that the failed flush kept its change.
    EXPECT_TRUE(store->Flush());
    EXPECT_TRUE(store->SaveProblem().empty());
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(File())->GetInt("user_coins_amount"), 2);
}

// A store that another program holds so that it cannot even be read for writing at the start
// is played from what it holds, and reached again by the first flush after it is free.
TEST_F(PreferenceStoreFiles, AStoreHeldAtTheStartIsReachedAgainOnceItIsFree)
{
    PreferenceStore::Open(File())->SetInt("user_coins_amount", 7);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &holder), SQLITE_OK);
    // In write-ahead mode an exclusive transaction alone still lets readers in; the exclusive
    // locking mode set before it shuts them out as well. The update to 8 stays uncommitted while
    // the store opens.
    ASSERT_EQ(sqlite3_exec(holder,
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "UPDATE preferences SET int_value = 8 WHERE key = 'user_coins_amount'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ScopedLogCapture log;
    auto store = PreferenceStore::Open(File());
    EXPECT_FALSE(store->SaveProblem().empty());
    // Set while the file is out of reach, so it has to be kept and joined with the file's contents
    // later.
    store->SetString("user_lang", "de_de");
    EXPECT_FALSE(store->Flush());

    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    // In exclusive locking mode SQLite keeps its lock after the commit, so the file becomes free
    // only when this connection closes.
    sqlite3_close(holder);
    EXPECT_TRUE(store->Flush());
    EXPECT_TRUE(store->SaveProblem().empty()) << store->SaveProblem();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("user_coins_amount"), 8) << "what the file holds now, with this run's changes";
    // Closes the store first, so the values read next come from the file.
    store.reset();
    auto reopened = PreferenceStore::Open(File());
    EXPECT_EQ(reopened->GetString("user_lang"), "de_de");
    EXPECT_EQ(reopened->GetInt("user_coins_amount"), 8);
}
