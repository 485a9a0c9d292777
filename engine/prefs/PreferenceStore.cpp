#include "engine/prefs/PreferenceStore.h"

#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <sqlite3.h>
#include <system_error>
#include <vector>

namespace Engine
{

namespace
{

constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS preferences ("
                               "key TEXT PRIMARY KEY NOT NULL, "
                               "int_value INTEGER, "
                               "text_value TEXT, "
                               "CHECK ((int_value IS NULL) <> (text_value IS NULL))) WITHOUT ROWID";

// One prepared statement, finalized when it goes out of scope.
class Statement
{
public:
    Statement(sqlite3* db, const char* sql) { _code = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return _code == SQLITE_OK && _stmt != nullptr; }
    int Code() const { return _code; }
    sqlite3_stmt* Get() const { return _stmt; }

    int Step() { return _code = sqlite3_step(_stmt); }
    void Reset()
    {
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
    }
    bool BindText(int index, const std::string& text)
    {
        return sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    bool BindInt(int index, std::int64_t value)
    {
        return sqlite3_bind_int64(_stmt, index, value) == SQLITE_OK;
    }

private:
    sqlite3_stmt* _stmt = nullptr;
    int _code = SQLITE_OK;
};

// Runs a statement without results (pragmas that answer are read with Statement).
int Exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Runs a pragma that answers one text row and returns that text (empty on failure).
std::string PragmaText(sqlite3* db, const char* sql, int& code)
{
    Statement statement(db, sql);
    if (!statement.Ok())
    {
        code = statement.Code();
        return {};
    }
    code = statement.Step();
    if (code != SQLITE_ROW)
    {
        return {};
    }
    code = SQLITE_OK;
    const unsigned char* text = sqlite3_column_text(statement.Get(), 0);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

// Runs a pragma that answers rows of one text column (quick_check lists one problem a row).
std::vector<std::string> PragmaRows(sqlite3* db, const char* sql, int& code)
{
    std::vector<std::string> rows;
    Statement statement(db, sql);
    if (!statement.Ok())
    {
        code = statement.Code();
        return rows;
    }
    while ((code = statement.Step()) == SQLITE_ROW)
    {
        const unsigned char* text = sqlite3_column_text(statement.Get(), 0);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    code = code == SQLITE_DONE ? SQLITE_OK : code;
    return rows;
}

// quick_check's findings as one line of a log: its headings dropped, its lines joined, cut short.
std::string OneLine(const std::vector<std::string>& findings)
{
    constexpr std::size_t LONGEST = 300;
    std::string line;
    for (const std::string& finding : findings)
    {
        std::size_t start = 0;
        while (start <= finding.size())
        {
            const std::size_t end = std::min(finding.find('\n', start), finding.size());
            const std::string part = finding.substr(start, end - start);
            if (!part.empty() && part.rfind("*** ", 0) != 0)
            {
                line += (line.empty() ? "" : "; ") + part;
            }
            start = end + 1;
        }
    }
    return line.size() > LONGEST ? line.substr(0, LONGEST) + "..." : line;
}

std::string Timestamp(TimePoint time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof(buffer), "%Y%m%dT%H%M%SZ", &parts);
    return buffer;
}

// A file path as the path of a "file:" address: the characters that end or escape one are
// written as %HH.
std::string UriPath(const std::filesystem::path& file)
{
    const std::string absolute = std::filesystem::absolute(file).string();
    std::string path;
    for (const char c : absolute)
    {
        if (c == '?' || c == '#' || c == '%')
        {
            constexpr char HEX[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            path += {'%', HEX[byte >> 4], HEX[byte & 15]};
        }
        else
        {
            path += c;
        }
    }
    return path;
}

// Renames the store file (with its journal files) to a free name stamped with the time.
// Returns the new name of the store file, or an empty path when nothing could be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file, const IClock& clock)
{
    namespace fs = std::filesystem;
    const std::string stem = file.string() + ".damaged-" + Timestamp(clock.UtcNow());
    fs::path aside = stem;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside.string() + "-wal", ec); ++n)
    {
        aside = stem + "-" + std::to_string(n);
    }
    bool movedAny = false;
    if (fs::exists(fs::symlink_status(file, ec)))
    {
        fs::rename(file, aside, ec);
        if (ec)
        {
            Log::ErrorFormat("[PreferenceStore] Could not move {0} aside: {1}", file.string(), ec.message());
            return {};
        }
        movedAny = true;
    }
    for (const char* suffix : {"-wal", "-shm"})
    {
        const fs::path journal = file.string() + suffix;
        if (fs::exists(fs::symlink_status(journal, ec)))
        {
            fs::rename(journal, aside.string() + suffix, ec);
            if (ec)
            {
                Log::ErrorFormat("[PreferenceStore] Could not move {0} aside: {1}", journal.string(),
                                 ec.message());
                return {};
            }
            movedAny = true;
        }
    }
    return movedAny ? aside : fs::path();
}

// Whether a failed open means that the file itself is unusable (it is then moved aside). Other
// failures (another process holding it, a full disk, I/O errors, permissions) leave it alone.
bool IsDamaged(int code, const std::filesystem::path& file)
{
    switch (code & 0xff)
    {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return true;
    case SQLITE_CANTOPEN:
    {
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(file, ec);
        return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
    }
    default:
        return false;
    }
}

} // namespace

PreferenceStore::PreferenceStore(sqlite3* db, std::filesystem::path file, std::map<std::string, Value> values)
    : _db(db), _file(std::move(file)), _values(std::move(values))
{
}

PreferenceStore::~PreferenceStore()
{
    if (_db != nullptr)
    {
        Flush();
        sqlite3_close_v2(_db);
    }
}

sqlite3* PreferenceStore::OpenDatabase(const std::filesystem::path& file, OpenMode mode,
                                       std::map<std::string, Value>& values, std::string& error,
                                       int& errorCode)
{
    sqlite3* db = nullptr;
    const bool writing = mode == OpenMode::ReadWrite;
    const std::string name = file.empty() ? std::string(":memory:") : file.string();
    std::string target = name;
    int flags = writing ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    if (mode == OpenMode::Immutable)
    {
        // Without a journal to replay, a file in a folder that refuses the shared-memory file can
        // only be read as unchanging.
        target = "file:" + UriPath(file) + "?immutable=1";
        flags |= SQLITE_OPEN_URI;
    }
    errorCode = sqlite3_open_v2(target.c_str(), &db, flags, nullptr);
    // `what` with SQLite's reason: the connection's last message when it holds one, else the
    // text of the code.
    auto fail = [&](const std::string& what, int code) -> sqlite3*
    {
        errorCode = code == SQLITE_OK ? SQLITE_ERROR : code;
        const int last = db != nullptr ? sqlite3_errcode(db) : SQLITE_OK;
        const bool hasMessage = last != SQLITE_OK && last != SQLITE_ROW && last != SQLITE_DONE;
        error = what + ": " + (hasMessage ? sqlite3_errmsg(db) : sqlite3_errstr(errorCode));
        sqlite3_close_v2(db);
        values.clear();
        return nullptr;
    };
    if (errorCode != SQLITE_OK)
    {
        return fail("cannot open", errorCode);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);

    int code = SQLITE_OK;
    // The first read tells a file that is no database; quick_check finds damaged pages.
    const std::vector<std::string> check = PragmaRows(db, "PRAGMA quick_check", code);
    if (code != SQLITE_OK)
    {
        // The check may stop at a damaged page after naming others.
        return fail(check.empty() ? std::string("cannot read") : "damaged (" + OneLine(check) + ")", code);
    }
    if (check != std::vector<std::string>{"ok"})
    {
        return fail("damaged (" + OneLine(check) + ")", SQLITE_CORRUPT);
    }
    // A table of another layout means the file is not ours: it is left untouched.
    const std::string tables = PragmaText(
        db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'preferences'", code);
    if (code != SQLITE_OK)
    {
        return fail("cannot read", code);
    }
    if (tables != "0")
    {
        Statement probe(db, "SELECT key, int_value, text_value FROM preferences LIMIT 0");
        if (!probe.Ok())
        {
            // Not a store of ours: counted as damaged, so it is kept aside untouched.
            return fail("a database with an unexpected preferences table", SQLITE_NOTADB);
        }
    }
    if (!writing)
    {
        if (tables == "0")
        {
            return db;
        }
    }
    else if (sqlite3_db_readonly(db, "main") == 1)
    {
        // SQLite opens a write-protected file for reading only, without failing.
        return fail("cannot be written", SQLITE_READONLY);
    }
    else if (!file.empty())
    {
        const std::string mode = PragmaText(db, "PRAGMA journal_mode=WAL", code);
        if (code != SQLITE_OK || mode != "wal")
        {
            return fail("cannot use a write-ahead journal", code);
        }
    }
    if (writing && (code = Exec(db, "PRAGMA synchronous=FULL")) != SQLITE_OK)
    {
        return fail("cannot set synchronous writes", code);
    }
    if (writing && (code = Exec(db, SCHEMA)) != SQLITE_OK)
    {
        return fail("cannot create the preferences table", code);
    }

    Statement select(db, "SELECT key, int_value, text_value FROM preferences");
    if (!select.Ok())
    {
        return fail("cannot read the preferences", select.Code());
    }
    while ((code = select.Step()) == SQLITE_ROW)
    {
        sqlite3_stmt* row = select.Get();
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        if (sqlite3_column_type(row, 1) == SQLITE_INTEGER)
        {
            const sqlite3_int64 number = sqlite3_column_int64(row, 1);
            const auto held = static_cast<std::int32_t>(std::clamp<sqlite3_int64>(
                number, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
            if (held != number)
            {
                Log::WarningFormat("[PreferenceStore] {0}: value {1} of key \"{2}\" is out of the integer "
                                   "range; {3} is used",
                                   name, number, key, held);
            }
            values[key] = held;
        }
        else if (sqlite3_column_type(row, 2) == SQLITE_TEXT)
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            values[key] =
                std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
        }
        else
        {
            Log::ErrorFormat(
                "[PreferenceStore] {0}: key \"{1}\" holds neither an integer nor a text; ignored", name, key);
        }
    }
    if (code != SQLITE_DONE)
    {
        return fail("cannot read the preferences", code);
    }
    return db;
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file, const IClock& clock)
{
    if (file.empty())
    {
        return OpenInMemory();
    }
    std::error_code ec;
    if (file.has_parent_path())
    {
        std::filesystem::create_directories(file.parent_path(), ec);
    }

    std::map<std::string, Value> values;
    std::string error;
    int code = SQLITE_OK;
    if (sqlite3* db = OpenDatabase(file, OpenMode::ReadWrite, values, error, code))
    {
        return std::unique_ptr<PreferenceStore>(new PreferenceStore(db, file, std::move(values)));
    }

    if (!IsDamaged(code, file))
    {
        // Not damaged (read only, busy, full disk, permissions, ...): the file is left as it is, and
        // what it holds is played from when it can be read.
        std::string readError;
        if (std::unique_ptr<PreferenceStore> copy = OpenReadOnlyCopy(file, readError))
        {
            Log::ErrorFormat("[PreferenceStore] {0}: {1}; the file is left as it is and this run plays from "
                             "what it holds, keeping changes in memory only",
                             file.string(), error);
            copy->_saveProblem = file.string() + ": " + error;
            return copy;
        }
        Log::ErrorFormat("[PreferenceStore] {0}: {1} (reading it: {2}); the file is left as it is and this "
                         "run keeps its preferences in memory only",
                         file.string(), error, readError);
        return OpenFallback(file.string() + ": " + error);
    }

    const std::filesystem::path aside = MoveAside(file, clock);
    if (aside.empty())
    {
        Log::ErrorFormat("[PreferenceStore] {0}: {1}; it could not be moved aside, so this run keeps its "
                         "preferences in memory only",
                         file.string(), error);
        return OpenFallback(file.string() + ": " + error + ", and it cannot be moved aside");
    }
    Log::ErrorFormat("[PreferenceStore] {0}: {1}; the file is kept as {2} and a fresh store is started",
                     file.string(), error, aside.string());

    values.clear();
    if (sqlite3* db = OpenDatabase(file, OpenMode::ReadWrite, values, error, code))
    {
        return std::unique_ptr<PreferenceStore>(new PreferenceStore(db, file, std::move(values)));
    }
    Log::ErrorFormat("[PreferenceStore] {0}: a fresh store cannot be used either ({1}); this run keeps its "
                     "preferences in memory only",
                     file.string(), error);
    return OpenFallback(file.string() + ": a fresh store cannot be used (" + error + ")");
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenReadOnlyCopy(const std::filesystem::path& file,
                                                                   std::string& error)
{
    std::map<std::string, Value> values;
    int code = SQLITE_OK;
    sqlite3* db = OpenDatabase(file, OpenMode::ReadOnly, values, error, code);
    std::error_code ec;
    const bool hasJournal = std::filesystem::exists(file.string() + "-wal", ec);
    if (db == nullptr && !hasJournal)
    {
        // Nothing but the file itself holds flushed changes: it may be read as unchanging.
        values.clear();
        db = OpenDatabase(file, OpenMode::Immutable, values, error, code);
    }
    if (db == nullptr)
    {
        return nullptr;
    }
    sqlite3_close_v2(db);
    std::unique_ptr<PreferenceStore> copy = OpenInMemory();
    copy->_values = std::move(values);
    return copy;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFallback(std::string saveProblem)
{
    std::unique_ptr<PreferenceStore> store = OpenInMemory();
    store->_saveProblem = std::move(saveProblem);
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenWithoutCreating(const std::filesystem::path& file,
                                                                      const IClock& clock)
{
    std::error_code ec;
    if (file.empty() || std::filesystem::exists(std::filesystem::symlink_status(file, ec)))
    {
        return Open(file, clock);
    }
    std::unique_ptr<PreferenceStore> store = OpenInMemory();
    store->_unwrittenFile = file;
    return store;
}

bool PreferenceStore::WriteFile(const IClock& clock)
{
    if (_unwrittenFile.empty())
    {
        return true;
    }
    std::unique_ptr<PreferenceStore> opened = Open(_unwrittenFile, clock);
    _unwrittenFile.clear();
    // What the file holds already (another process made it meanwhile) gives way to this run's values.
    for (auto& [key, value] : opened->_values)
    {
        _values.try_emplace(key, std::move(value));
    }
    sqlite3_close_v2(_db);
    _db = opened->_db;
    opened->_db = nullptr;
    opened->_pending.clear();
    _file = opened->_file;
    _saveProblem = opened->_saveProblem;
    _pending.clear();
    for (const auto& [key, value] : _values)
    {
        _pending[key] = value;
    }
    return Flush();
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenDefault()
{
    return Open(Application::PersistentDataPath() / FILE_NAME);
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory()
{
    std::map<std::string, Value> values;
    std::string error;
    int code = SQLITE_OK;
    sqlite3* db = OpenDatabase({}, OpenMode::ReadWrite, values, error, code);
    if (!db)
    {
        throw std::runtime_error("[PreferenceStore] cannot create an in-memory store: " + error);
    }
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(db, {}, std::move(values)));
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const
{
    const auto it = _values.find(key);
    if (it == _values.end())
    {
        return defaultValue;
    }
    const auto* number = std::get_if<std::int32_t>(&it->second);
    return number ? *number : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value)
{
    Set(key, Value(std::in_place_type<std::int32_t>, value));
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    const auto it = _values.find(key);
    if (it == _values.end())
    {
        return defaultValue;
    }
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : defaultValue;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value)
{
    Set(key, Value(std::in_place_type<std::string>, value));
}

PreferenceStore::ValueKind PreferenceStore::KindOf(const std::string& key) const
{
    const auto it = _values.find(key);
    if (it == _values.end())
    {
        return ValueKind::None;
    }
    return std::holds_alternative<std::int32_t>(it->second) ? ValueKind::Integer : ValueKind::Text;
}

bool PreferenceStore::HasKey(const std::string& key) const
{
    return _values.count(key) != 0;
}

void PreferenceStore::DeleteKey(const std::string& key)
{
    _values.erase(key);
    _pending[key] = std::nullopt;
}

void PreferenceStore::Set(const std::string& key, Value value)
{
    _values[key] = value;
    _pending[key] = std::move(value);
}

PreferenceStore::WriteThrough& PreferenceStore::WriteThroughHook()
{
    static WriteThrough hook;
    return hook;
}

void PreferenceStore::SetWriteThrough(WriteThrough writeThrough)
{
    WriteThroughHook() = std::move(writeThrough);
}

bool PreferenceStore::Flush()
{
    if (_pending.empty())
    {
        return true;
    }
    // A store still waiting for its file makes nothing durable yet.
    if (!IsWaitingForFile())
    {
        OnFlushing.Invoke(*this);
    }
    auto fail = [&](const char* what)
    {
        const std::string problem =
            fmt::format("could not flush {0} ({1}): {2}", IsPersistent() ? _file.string() : "memory", what,
                        sqlite3_errmsg(_db));
        // Logged once while flushes keep failing.
        if (!_flushFailing)
        {
            Log::ErrorFormat("[PreferenceStore] {0}; changes are kept for the next flush", problem);
        }
        _flushFailing = true;
        _saveProblem = problem;
        if (!sqlite3_get_autocommit(_db))
        {
            Exec(_db, "ROLLBACK");
        }
        return false;
    };

    if (Exec(_db, "BEGIN IMMEDIATE") != SQLITE_OK)
    {
        return fail("begin");
    }
    {
        Statement upsert(_db, "INSERT INTO preferences (key, int_value, text_value) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, "
                              "text_value = excluded.text_value");
        Statement remove(_db, "DELETE FROM preferences WHERE key = ?1");
        if (!upsert.Ok() || !remove.Ok())
        {
            return fail("prepare");
        }
        for (const auto& [key, value] : _pending)
        {
            Statement& statement = value ? upsert : remove;
            statement.Reset();
            bool bound = statement.BindText(1, key);
            if (value)
            {
                if (const auto* number = std::get_if<std::int32_t>(&*value))
                {
                    bound = bound && statement.BindInt(2, *number);
                }
                else
                {
                    bound = bound && statement.BindText(3, std::get<std::string>(*value));
                }
            }
            if (!bound || statement.Step() != SQLITE_DONE)
            {
                return fail("write");
            }
        }
    }
    if (Exec(_db, "COMMIT") != SQLITE_OK)
    {
        return fail("commit");
    }
    _pending.clear();
    if (const WriteThrough& writeThrough = WriteThroughHook(); writeThrough && IsPersistent())
    {
        if (std::string problem = writeThrough(); !problem.empty())
        {
            if (!_flushFailing)
            {
                Log::ErrorFormat("[PreferenceStore] {0}: {1}", _file.string(), problem);
            }
            _flushFailing = true;
            _saveProblem = std::move(problem);
            return false;
        }
    }
    if (_flushFailing)
    {
        _flushFailing = false;
        _saveProblem.clear();
    }
    return true;
}

} // namespace Engine
