#pragma once

#include "engine/services/Clock.h"
#include "tools/Event.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace Engine
{

// The player's key-value preference store: integer and text values under text keys, kept in
// one SQLite file. Reads see writes at once; Flush writes every pending change in one atomic,
// durable transaction (WAL journal, synchronous=FULL), so a crash loses nothing flushed and
// never leaves half a flush behind.
//
// A store file that is damaged is moved aside (renamed with a timestamp, never deleted), the
// problem is logged as an error and a fresh store is started in its place. Damaged are: a file
// SQLite does not read as a sound database, one shorter than its header's page count says, no
// regular file (a pipe, a folder, a symbolic link), a database of another program (any table,
// view or trigger but the store's own) and a preferences table of another shape. A row that
// holds no usable value (a REAL or a BLOB, a text over Tools::MAX_DATA_FILE_BYTES) is kept in
// the file under a key of its own (KeepAsideKey) and reads as absent.
//
// A sound file that cannot be written (a read-only folder, a full disk, another process holding
// it) is left as it is: the store plays from what the file holds (its journal included), keeps
// its changes in memory and says so in SaveProblem(). No call waits for another process: a
// store held by one answers at once, and a later Flush tries again (also to reach a file that
// was held when it was opened).
class PreferenceStore
{
public:
    static constexpr const char* FILE_NAME = "preferences.db";

    using Value = std::variant<std::int32_t, std::string>;

    // Raised by a flush that has changes to write to the file, before it writes them: the store then holds
    // exactly what the flush makes durable (Values()).
    Vantrel::Tools::Event<const PreferenceStore&> OnFlushing;

    // Opens the store file, creating it (and its folder) when missing. Never fails: when no
    // file can be used at all, the answer is an in-memory store and the problem is logged.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file,
                                                 const IClock& clock = Clock::Current());
    // The store in the player's data folder (Application::PersistentDataPath()).
    static std::unique_ptr<PreferenceStore> OpenDefault();
    // A store that lives only as long as the object (tests, fallback).
    static std::unique_ptr<PreferenceStore> OpenInMemory();
    // The store file when it exists (as Open); when it does not, a store kept in memory that
    // creates the file only once WriteFile() is called, so that nothing reaches the disk before
    // the player agrees to it.
    static std::unique_ptr<PreferenceStore> OpenWithoutCreating(const std::filesystem::path& file,
                                                                const IClock& clock = Clock::Current());

    // Flushes what is pending, then closes the file.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // An absent key, or a key holding text, reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    // An absent key, or a key holding an integer, reads as the default.
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetString(const std::string& key, const std::string& value);

    enum class ValueKind
    {
        None,
        Integer,
        Text
    };
    // What the key holds; None when it is absent.
    ValueKind KindOf(const std::string& key) const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    // Every key with its value, as reads see them.
    const std::map<std::string, Value>& Values() const { return _values; }

    // Writes every pending change in one transaction (a store waiting for its file keeps them
    // pending and answers true). False (logged once while it keeps failing,
    // changes kept pending for the next flush) when the file refuses the write.
    bool Flush();
    bool HasPendingChanges() const { return !_pending.empty(); }
    // Why changes do not reach the player's file (it cannot be written, the last flush failed);
    // empty while they do, and for a store that lives in memory by choice.
    const std::string& SaveProblem() const { return _saveProblem; }

    // A free key under which the value of `key` is kept aside: key + ".corrupt-" + the time
    // (with "-2", "-3", ... when taken).
    std::string KeepAsideKey(const std::string& key) const;

    // The file behind the store; empty for an in-memory store.
    const std::filesystem::path& FilePath() const { return _file; }
    bool IsPersistent() const { return !_file.empty(); }
    // A store of OpenWithoutCreating whose file is not made yet.
    bool IsWaitingForFile() const { return !_unwrittenFile.empty(); }
    // Creates the file of a store waiting for it and flushes everything the store holds into
    // it; from then on the store is as Open made it. Does nothing for any other store.
    bool WriteFile(const IClock& clock = Clock::Current());

private:
    PreferenceStore(sqlite3* db, std::filesystem::path file, std::map<std::string, Value> values,
                    const IClock* clock);

    enum class OpenMode
    {
        ReadWrite,
        ReadOnly,
        // Read only, the file taken as unchanging: no shared-memory file is needed beside it.
        Immutable
    };

    // Reads every usable value into `values`; `unread` gets the keys of the rows left in the file
    // that hold none (kept-aside copies among them).
    static sqlite3* OpenDatabase(const std::filesystem::path& file, OpenMode mode,
                                 std::map<std::string, Value>& values, std::set<std::string>& unread,
                                 std::string& error, int& errorCode, const IClock& clock);
    // An in-memory store holding what the file holds; null (and `error`) when it cannot be read.
    static std::unique_ptr<PreferenceStore> OpenReadOnlyCopy(const std::filesystem::path& file,
                                                             std::string& error, const IClock* clock);
    // Tries once more to open the file this store could not write when it was opened.
    bool Reattach();
    // An in-memory store used because the file cannot be.
    static std::unique_ptr<PreferenceStore> OpenFallback(std::string saveProblem);
    void Set(const std::string& key, Value value);

    sqlite3* _db = nullptr;
    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    // Changes since the last flush; an empty optional marks a deleted key.
    std::map<std::string, std::optional<Value>> _pending;
    std::string _saveProblem;
    bool _flushFailing = false;
    // The file whose values this in-memory store holds, to be reached again once it can be
    // written (it was held by another process at the start); empty otherwise.
    std::filesystem::path _reattachFile;
    // Keys of the file that hold no usable value (KeepAsideKey never picks one of them).
    std::set<std::string> _unread;
    // Null: the current clock, asked when needed.
    const IClock* _clock = nullptr;
    // The file a store of OpenWithoutCreating makes on WriteFile.
    std::filesystem::path _unwrittenFile;
};

} // namespace Engine
