#include "engine/prefs/PreferenceStore.h"

#include "engine/prefs/DurableSteps.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "tools/RegularFile.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <limits>
#include <sqlite3.h>
#include <system_error>
#include <utility>
#include <vector>

namespace Engine
{

namespace
{

// The CHECK demands exactly one of the two value columns: both NULL or both set makes the two
// sides equal and the row is refused. Which column is filled is thus the only record of a value's
// kind.
constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS preferences ("
                               "key TEXT PRIMARY KEY NOT NULL, "
                               "int_value INTEGER, "
                               "text_value TEXT, "
                               "CHECK ((int_value IS NULL) <> (text_value IS NULL))) WITHOUT ROWID";

// One prepared statement, finalized when it goes out of scope.
class Statement
{
public:
    // A failed prepare does not throw; its code is kept, and callers ask Ok() before stepping. The
    // length -1 reads the SQL up to its terminating zero.
    Statement(sqlite3* db, const char* sql) { _code = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
    // Finalizing a null statement does nothing, so a failed prepare needs no special case.
    ~Statement() { sqlite3_finalize(_stmt); }
    // A copy would finalize the same statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return _code == SQLITE_OK && _stmt != nullptr; }
    int Code() const { return _code; }
    sqlite3_stmt* Get() const { return _stmt; }

    int Step() { return _code = sqlite3_step(_stmt); }
    // sqlite3_reset keeps the bound values, so they are cleared as well. Otherwise an integer
    // bound for one key would remain when the next key binds a text, and the row would break the
    // table's CHECK.
    void Reset()
    {
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
    }
    // Passing the length keeps zero bytes inside the text, and SQLITE_TRANSIENT makes SQLite copy
    // it, so the string need not outlive the call. Indexes count from 1.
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
    // An answer without rows leaves SQLITE_DONE in code, so a caller comparing with SQLITE_OK
    // treats it as a failure too.
    if (code != SQLITE_ROW)
    {
        return {};
    }
    code = SQLITE_OK;
    const unsigned char* text = sqlite3_column_text(statement.Get(), 0);
    // The text belongs to the statement and is copied into the result before the statement is
    // finalized.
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
    // Only a complete run counts as success. After an error the rows read so far are still
    // returned, and OpenDatabase puts them in its message.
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
        // Walks the finding line by line. The last line ends at size(), so start becomes size() +
        // 1 and the loop stops; "*** heading\nPage 3" yields just "Page 3".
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
    // The limit is in bytes: a longer line becomes 300 of them and three dots.
    return line.size() > LONGEST ? line.substr(0, LONGEST) + "..." : line;
}

std::string Timestamp(TimePoint time)
{
    // UTC in a fixed width of 16 characters without colons, so it suits file names, and names that
    // differ only in the stamp sort by time.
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
        // '?' would start the address's parameters and '#' its fragment. '%' has to be escaped
        // too, or a name containing "%41" would be read as "A".
        if (c == '?' || c == '#' || c == '%')
        {
            constexpr char HEX[] = "0123456789ABCDEF";
            // Made unsigned so that the shift and mask give indexes from 0 to 15: '#' is 0x23 and
            // becomes "%23".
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

const IClock& ClockOr(const IClock* clock)
{
    return clock != nullptr ? *clock : Clock::Current();
}

// A key of `taken` free for keeping the value of `key` aside: key.corrupt-<time>[-n].
std::string FreeAsideKey(const std::string& key, TimePoint now,
                         const std::function<bool(const std::string&)>& taken)
{
    const std::string stem = key + ".corrupt-" + Timestamp(now);
    std::string aside = stem;
    for (int n = 2; taken(aside); ++n)
    {
        aside = stem + "-" + std::to_string(n);
    }
    return aside;
}

// Whether the key names a copy kept aside already (such a copy is never moved again).
bool IsAsideKey(const std::string& key)
{
    return key.find(".corrupt") != std::string::npos;
}

std::uint32_t BigEndian32(const unsigned char* bytes)
{
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// What makes the store file unusable before SQLite reads it: it (or a journal beside it) is no
// regular file, or it is shorter than the page count of its header. Empty when nothing is
// found; a file that is no database at all is left to SQLite to name.
std::string FileProblem(const std::filesystem::path& file)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"})
    {
        const fs::path path = file.string() + suffix;
        const fs::file_status status = fs::symlink_status(path, ec);
        if (!fs::exists(status))
        {
            continue;
        }
        const std::string name = *suffix != '\0' ? path.filename().string() + " " : std::string();
        if (fs::is_symlink(status))
        {
            return name + "is a symbolic link, not the store's own file";
        }
        if (!fs::is_regular_file(status))
        {
            return name + "is not a regular file";
        }
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size == 0)
    {
        return {};
    }
    // The journal may hold pages the file has not received yet.
    const std::uintmax_t journal = fs::file_size(file.string() + "-wal", ec);
    if (!ec && journal > 0)
    {
        return {};
    }
    std::array<unsigned char, 100> header{};
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    constexpr char MAGIC[] = "SQLite format 3";
    if (stream.gcount() != static_cast<std::streamsize>(header.size()) ||
        !std::equal(std::begin(MAGIC), std::end(MAGIC), header.begin()))
    {
        return {};
    }
    std::uintmax_t pageSize = (std::uintmax_t{header[16]} << 8) | header[17];
    pageSize = pageSize == 1 ? 65536 : pageSize;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
    {
        return {};
    }
    // The header's page count is valid when written by the same change as the change counter.
    const std::uint32_t pages = BigEndian32(&header[28]);
    const bool countValid = BigEndian32(&header[24]) == BigEndian32(&header[92]) && pages > 0;
    if (size % pageSize != 0 || (countValid && size < pages * pageSize))
    {
        return fmt::format("truncated: {0} bytes where its header counts {1} pages of {2} bytes", size,
                           countValid ? pages : (size + pageSize - 1) / pageSize, pageSize);
    }
    return {};
}

// Renames the store file (with its journal files) to a free name stamped with the time.
// Returns the new name of the store file, or an empty path when nothing could be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file, const IClock& clock)
{
    namespace fs = std::filesystem;
    const std::string stem = file.string() + ".damaged-" + Timestamp(clock.UtcNow());
    fs::path aside = stem;
    std::error_code ec;
    // Tries the plain stamped name, then "-2", "-3" and so on. A leftover "-wal" also makes a name
    // taken, since SQLite would pair that journal with the file moved there.
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside.string() + "-wal", ec); ++n)
    {
        aside = stem + "-" + std::to_string(n);
    }
    bool movedAny = false;
    // symlink_status looks at the link itself, so a link whose target is gone is still found and
    // moved.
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
    // The journal files keep their suffixes under the new name, so SQLite still finds them beside
    // the file set aside, and the fresh store does not meet a journal that belongs to the old one.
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
    // The low byte is the primary code, the higher bits the detail: SQLITE_CORRUPT_INDEX, 779,
    // gives 11, which is SQLITE_CORRUPT.
    switch (code & 0xff)
    {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return true;
    case SQLITE_CANTOPEN:
    {
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(file, ec);
        // Something is there but it is no regular file, for instance a folder. A missing file or a
        // plain one that would not open does not count as damaged.
        return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
    }
    default:
        return false;
    }
}

} // namespace

PreferenceStore::PreferenceStore(sqlite3* db, std::filesystem::path file, std::map<std::string, Value> values,
                                 const IClock* clock)
    : _db(db), _file(std::move(file)), _values(std::move(values)), _clock(clock)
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

namespace
{

// What a row holds where the store expects an integer or a text, said for a log; empty when the
// row holds one of them.
std::string UnusableValue(const std::string& intType, const std::string& textType, sqlite3_int64 textBytes)
{
    if (intType == "integer" && textType == "null")
    {
        return {};
    }
    if (intType == "null" && textType == "text")
    {
        if (static_cast<std::uint64_t>(textBytes) <= Vantrel::Tools::MAX_DATA_FILE_BYTES)
        {
            return {};
        }
        return fmt::format("a text of {0} bytes, more than the 16 MB a value may hold", textBytes);
    }
    const std::string& type = intType != "null" ? intType : textType;
    const char* kind = intType != "null" && textType != "null" ? "two values"
                       : type == "real"                        ? "a real number"
                       : type == "blob"                        ? "a blob"
                       : type == "null"                        ? "no value"
                                                               : "a value of another kind";
    return std::string(kind) + " where an integer or a text belongs";
}

// Whether the database holds anything but the store's own table: a file of another program.
// `found` names what it holds.
bool IsForeign(sqlite3* db, std::string& found, int& code)
{
    Statement master(db, "SELECT type, name, tbl_name FROM sqlite_master");
    if (!master.Ok())
    {
        code = master.Code();
        return false;
    }
    while ((code = master.Step()) == SQLITE_ROW)
    {
        const auto column = [&](int i)
        {
            const unsigned char* text = sqlite3_column_text(master.Get(), i);
            return std::string(text ? reinterpret_cast<const char*>(text) : "");
        };
        const std::string type = column(0);
        const std::string name = column(1);
        const bool ours =
            (type == "table" && name == "preferences") || (type == "index" && column(2) == "preferences");
        if (!ours && found.size() < 200)
        {
            found += (found.empty() ? "" : ", ") + type + " " + name;
        }
    }
    code = code == SQLITE_DONE ? SQLITE_OK : code;
    return !found.empty();
}

// Whether the preferences table has the store's columns, its key the primary key.
bool HasStoreShape(sqlite3* db, int& code)
{
    Statement info(db, "PRAGMA table_info(preferences)");
    if (!info.Ok())
    {
        code = info.Code();
        return false;
    }
    std::vector<std::pair<std::string, int>> columns;
    while ((code = info.Step()) == SQLITE_ROW)
    {
        const unsigned char* name = sqlite3_column_text(info.Get(), 1);
        columns.emplace_back(name ? reinterpret_cast<const char*>(name) : "",
                             sqlite3_column_int(info.Get(), 5));
    }
    code = code == SQLITE_DONE ? SQLITE_OK : code;
    const std::vector<std::pair<std::string, int>> expected = {
        {"key", 1}, {"int_value", 0}, {"text_value", 0}};
    return columns == expected;
}

// Moves the rows that hold no usable value to keys of their own (key.corrupt-<time>), in one
// transaction, so that nothing the game writes later replaces them; a store that cannot be
// written now only logs them. Copies kept aside before are left where they are.
bool KeepRowsAside(sqlite3* db, const std::vector<std::pair<std::string, std::string>>& unusable,
                   const std::map<std::string, PreferenceStore::Value>& values, std::set<std::string>& unread,
                   bool writing, const std::string& name, const IClock& clock, int& code)
{
    std::vector<std::pair<std::string, std::string>> moves;
    for (const auto& [key, problem] : unusable)
    {
        if (IsAsideKey(key))
        {
            continue;
        }
        if (!writing)
        {
            Log::ErrorFormat("[PreferenceStore] {0}: key \"{1}\" holds {2}; it reads as absent", name, key,
                             problem);
            continue;
        }
        const std::string aside =
            FreeAsideKey(key, clock.UtcNow(),
                         [&](const std::string& candidate)
                         { return values.count(candidate) != 0 || unread.count(candidate) != 0; });
        unread.erase(key);
        unread.insert(aside);
        moves.emplace_back(key, aside);
        Log::ErrorFormat(
            "[PreferenceStore] {0}: key \"{1}\" holds {2}; it is kept in the file as \"{3}\" and "
            "reads as absent",
            name, key, problem, aside);
    }
    if (moves.empty())
    {
        return true;
    }
    // A row of a table made without the store's check may hold two values or none.
    if ((code = Exec(db, "PRAGMA ignore_check_constraints = ON")) != SQLITE_OK ||
        (code = Exec(db, "BEGIN IMMEDIATE")) != SQLITE_OK)
    {
        return false;
    }
    Statement rename(db, "UPDATE preferences SET key = ?2 WHERE key = ?1");
    bool renamed = rename.Ok();
    code = rename.Code();
    for (auto move = moves.begin(); renamed && move != moves.end(); ++move)
    {
        rename.Reset();
        renamed = rename.BindText(1, move->first) && rename.BindText(2, move->second) &&
                  (code = rename.Step()) == SQLITE_DONE;
    }
    if (!renamed)
    {
        code = code == SQLITE_OK || code == SQLITE_DONE ? SQLITE_ERROR : code;
        Exec(db, "ROLLBACK");
        return false;
    }
    if ((code = Exec(db, "COMMIT")) != SQLITE_OK)
    {
        Exec(db, "ROLLBACK");
        return false;
    }
    Exec(db, "PRAGMA ignore_check_constraints = OFF");
    DurableSteps::Reached("preferences: values kept aside");
    return true;
}

} // namespace

sqlite3* PreferenceStore::OpenDatabase(const std::filesystem::path& file, OpenMode mode,
                                       std::map<std::string, Value>& values, std::set<std::string>& unread,
                                       std::string& error, int& errorCode, const IClock& clock)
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
    // `verdict`: the store's own finding, said without SQLite's reason.
    auto fail = [&](const std::string& what, int code, bool verdict = false) -> sqlite3*
    {
        errorCode = code == SQLITE_OK ? SQLITE_ERROR : code;
        const int last = db != nullptr ? sqlite3_errcode(db) : SQLITE_OK;
        const bool hasMessage = last != SQLITE_OK && last != SQLITE_ROW && last != SQLITE_DONE;
        error = verdict ? what : what + ": " + (hasMessage ? sqlite3_errmsg(db) : sqlite3_errstr(errorCode));
        sqlite3_close_v2(db);
        values.clear();
        unread.clear();
        return nullptr;
    };
    if (errorCode != SQLITE_OK)
    {
        return fail("cannot open", errorCode);
    }
    sqlite3_extended_result_codes(db, 1);
    // Another process holding the file is answered at once: a frame never waits for it.
    sqlite3_busy_timeout(db, 0);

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
    // A file of another program is counted as damaged, so it is kept aside untouched.
    std::string foreign;
    if (IsForeign(db, foreign, code))
    {
        return fail("a database of another program (it holds " + foreign + ")", SQLITE_NOTADB, true);
    }
    if (code != SQLITE_OK)
    {
        return fail("cannot read", code);
    }
    const std::string tables = PragmaText(
        db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'preferences'", code);
    if (code != SQLITE_OK)
    {
        return fail("cannot read", code);
    }
    if (tables != "0" && !HasStoreShape(db, code))
    {
        return code != SQLITE_OK ? fail("cannot read", code)
                                 : fail("a preferences table of another shape", SQLITE_NOTADB, true);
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
        const std::string journal = PragmaText(db, "PRAGMA journal_mode=WAL", code);
        if (code != SQLITE_OK || journal != "wal")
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

    // Texts are fetched only within the size a value may hold.
    Statement select(db, "SELECT key, typeof(int_value), int_value, typeof(text_value), "
                         "CASE WHEN typeof(text_value) = 'text' AND length(CAST(text_value AS BLOB)) <= ?1 "
                         "THEN text_value END, length(CAST(text_value AS BLOB)) FROM preferences");
    if (!select.Ok() || !select.BindInt(1, static_cast<std::int64_t>(Vantrel::Tools::MAX_DATA_FILE_BYTES)))
    {
        return fail("cannot read the preferences", select.Code());
    }
    // Rows that hold no usable value, with what they hold.
    std::vector<std::pair<std::string, std::string>> unusable;
    const auto text = [&](int column)
    {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), column));
        return std::string(bytes ? bytes : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(select.Get(), column)));
    };
    while ((code = select.Step()) == SQLITE_ROW)
    {
        sqlite3_stmt* row = select.Get();
        std::string key = text(0);
        const std::string problem = UnusableValue(text(1), text(3), sqlite3_column_int64(row, 5));
        if (!problem.empty())
        {
            unread.insert(key);
            unusable.emplace_back(std::move(key), problem);
            continue;
        }
        if (sqlite3_column_type(row, 2) == SQLITE_INTEGER)
        {
            const sqlite3_int64 number = sqlite3_column_int64(row, 2);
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
        else
        {
            values[key] = text(4);
        }
    }
    if (code != SQLITE_DONE)
    {
        return fail("cannot read the preferences", code);
    }
    if (!unusable.empty() && !KeepRowsAside(db, unusable, values, unread, writing, name, clock, code))
    {
        return fail("cannot keep a value aside", code);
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
    std::set<std::string> unread;
    std::string error = FileProblem(file);
    int code = error.empty() ? SQLITE_OK : SQLITE_CORRUPT;
    if (error.empty())
    {
        if (sqlite3* db = OpenDatabase(file, OpenMode::ReadWrite, values, unread, error, code, clock))
        {
            auto store =
                std::unique_ptr<PreferenceStore>(new PreferenceStore(db, file, std::move(values), &clock));
            store->_unread = std::move(unread);
            return store;
        }
    }

    if (!IsDamaged(code, file))
    {
        // Not damaged (read only, busy, full disk, permissions, ...): the file is left as it is, and
        // what it holds is played from when it can be read.
        std::string readError;
        if (std::unique_ptr<PreferenceStore> copy = OpenReadOnlyCopy(file, readError, &clock))
        {
            const int primary = code & 0xff;
            const bool held = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
            Log::ErrorFormat("[PreferenceStore] {0}: {1}; the file is left as it is and this run plays from "
                             "what it holds, keeping changes in memory{2}",
                             file.string(), error, held ? " until it can be written" : " only");
            copy->_saveProblem = file.string() + ": " + error;
            if (held)
            {
                copy->_reattachFile = file;
            }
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
    if (sqlite3* db = OpenDatabase(file, OpenMode::ReadWrite, values, unread, error, code, clock))
    {
        return std::unique_ptr<PreferenceStore>(new PreferenceStore(db, file, std::move(values), &clock));
    }
    Log::ErrorFormat("[PreferenceStore] {0}: a fresh store cannot be used either ({1}); this run keeps its "
                     "preferences in memory only",
                     file.string(), error);
    return OpenFallback(file.string() + ": a fresh store cannot be used (" + error + ")");
}

namespace
{

// A private folder of the system's temporary folder, removed with the object.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::error_code ec;
        std::string pattern =
            (std::filesystem::temp_directory_path(ec) / "burrowburst-store-XXXXXX").string();
        if (!ec && ::mkdtemp(pattern.data()) != nullptr)
        {
            _path = pattern;
        }
    }
    ~TemporaryFolder()
    {
        std::error_code ec;
        if (!_path.empty())
        {
            std::filesystem::remove_all(_path, ec);
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::OpenReadOnlyCopy(const std::filesystem::path& file,
                                                                   std::string& error, const IClock* clock)
{
    std::map<std::string, Value> values;
    std::set<std::string> unread;
    int code = SQLITE_OK;
    const IClock& now = ClockOr(clock);
    sqlite3* db = OpenDatabase(file, OpenMode::ReadOnly, values, unread, error, code, now);
    std::error_code ec;
    const bool hasJournal = std::filesystem::exists(file.string() + "-wal", ec);
    if (db == nullptr && hasJournal)
    {
        // The journal holds flushed changes, and SQLite reads it only where it may keep the
        // shared-memory file beside it: the two are read from a copy in a folder of our own.
        const TemporaryFolder folder;
        const std::filesystem::path copy = folder.Path() / file.filename();
        std::error_code copied;
        if (!folder.Path().empty())
        {
            for (const char* suffix : {"", "-wal"})
            {
                const std::filesystem::path to = copy.string() + suffix;
                // The copies take the originals' permissions: they are made writable for SQLite.
                if (!copied && std::filesystem::copy_file(file.string() + suffix, to, copied))
                {
                    std::filesystem::permissions(
                        to, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, copied);
                }
            }
        }
        if (!folder.Path().empty() && !copied)
        {
            std::string copyError;
            values.clear();
            db = OpenDatabase(copy, OpenMode::ReadWrite, values, unread, copyError, code, now);
            if (db != nullptr)
            {
                sqlite3_close_v2(db);
                db = nullptr;
                std::unique_ptr<PreferenceStore> store = OpenInMemory();
                store->_values = std::move(values);
                store->_unread = std::move(unread);
                store->_clock = clock;
                return store;
            }
        }
        Log::WarningFormat(
            "[PreferenceStore] {0}: its journal cannot be read ({1}); only the changes the file "
            "itself holds are read",
            file.string(), copied ? copied.message() : std::string("no temporary copy"));
    }
    if (db == nullptr)
    {
        // Nothing (else) can be read: the file alone, taken as unchanging.
        values.clear();
        db = OpenDatabase(file, OpenMode::Immutable, values, unread, error, code, now);
    }
    if (db == nullptr)
    {
        return nullptr;
    }
    sqlite3_close_v2(db);
    std::unique_ptr<PreferenceStore> copy = OpenInMemory();
    copy->_values = std::move(values);
    copy->_unread = std::move(unread);
    copy->_clock = clock;
    return copy;
}

bool PreferenceStore::Reattach()
{
    std::map<std::string, Value> values;
    std::set<std::string> unread;
    std::string error;
    int code = SQLITE_OK;
    sqlite3* db =
        OpenDatabase(_reattachFile, OpenMode::ReadWrite, values, unread, error, code, ClockOr(_clock));
    if (db == nullptr)
    {
        _saveProblem = _reattachFile.string() + ": " + error;
        return false;
    }
    Log::MessageFormat("[PreferenceStore] {0} can be written again; the changes kept in memory are saved",
                       _reattachFile.string());
    sqlite3_close_v2(_db);
    _db = db;
    _file = std::exchange(_reattachFile, {});
    // What the file holds now, with this run's changes over it.
    for (const auto& [key, value] : _pending)
    {
        if (value)
        {
            values[key] = *value;
        }
        else
        {
            values.erase(key);
        }
    }
    _values = std::move(values);
    _unread = std::move(unread);
    // The next successful flush clears the save problem.
    _flushFailing = true;
    return true;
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
    _reattachFile = opened->_reattachFile;
    _unread = std::move(opened->_unread);
    _clock = opened->_clock;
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
    std::set<std::string> unread;
    std::string error;
    int code = SQLITE_OK;
    sqlite3* db = OpenDatabase({}, OpenMode::ReadWrite, values, unread, error, code, Clock::Current());
    if (!db)
    {
        throw std::runtime_error("[PreferenceStore] cannot create an in-memory store: " + error);
    }
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(db, {}, std::move(values), nullptr));
}

std::string PreferenceStore::KeepAsideKey(const std::string& key) const
{
    return FreeAsideKey(key, ClockOr(_clock).UtcNow(),
                        [&](const std::string& candidate)
                        { return _values.count(candidate) != 0 || _unread.count(candidate) != 0; });
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const
{
    const auto it = _values.find(key);
    if (it == _values.end())
    {
        return defaultValue;
    }
    // No conversion between kinds: a key holding the text "12" gives the default here, just as an
    // integer does in GetString.
    const auto* number = std::get_if<std::int32_t>(&it->second);
    return number ? *number : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value)
{
    // The alternative is named explicitly, so the kind stored does not depend on how the variant
    // would convert the argument.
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
    // An empty optional marks a deletion. It is noted even when the map lacks the key, since the
    // table may hold a row that loading ignored.
    _pending[key] = std::nullopt;
}

void PreferenceStore::Set(const std::string& key, Value value)
{
    // Copied here because the value is needed again for _pending, which keeps one entry a key:
    // after three sets only the last is written, and a set after a delete replaces the deletion.
    _values[key] = value;
    _pending[key] = std::move(value);
}

bool PreferenceStore::Flush()
{
    // A store waiting for its file holds its changes until WriteFile: nothing is durable yet.
    if (_pending.empty() || !_unwrittenFile.empty())
    {
        return true;
    }
    if (!_reattachFile.empty() && !Reattach())
    {
        return false;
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
    if (IsPersistent())
    {
        DurableSteps::Reached("preferences: flushed");
    }
    _pending.clear();
    if (_flushFailing)
    {
        _flushFailing = false;
        _saveProblem.clear();
    }
    return true;
}

} // namespace Engine
