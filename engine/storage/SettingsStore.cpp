#include "engine/storage/SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_set>
#include <variant>

#include "engine/log/Log.h"
#include "engine/storage/DataDir.h"

// Durability. The database runs in WAL mode. A commit appends its pages and a commit frame to
// settings.db-wal with write() before sqlite3_step() returns; from then on the bytes belong to the
// kernel's page cache, which outlives a killed process, and the next open replays every WAL frame
// up to the last valid commit (frames carry checksums, so a torn tail is ignored, never applied).
// That makes synchronous=NORMAL enough for "a returned write survives SIGKILL": NORMAL only skips
// the fsync of the WAL on commit, which matters when the OS itself goes down. PowerLoss sets
// synchronous=FULL, which adds that fsync to every commit. In both modes the file stays
// consistent; NORMAL may lose the last writes on power loss, never corrupt the database.
// WAL rather than a rollback journal: a commit is one sequential append instead of writing a
// journal, the page and deleting the journal again.
//
// Unsaved writes. A write the file refuses goes into `unsaved`, an overlay that reads consult
// before the file. While it holds anything, every write joins it and the whole overlay is stored
// in one BEGIN IMMEDIATE ... COMMIT, so the file only ever moves from one state the game wrote to
// the next; a batch is the same overlay flushed once at its end. A file opened read-only is kept
// open for reading, and each retry first checks whether it can be opened for writing again.

namespace engine {
namespace {

using Number = std::variant<int64_t, double>;

// A stored value as read: what the game writes (whole numbers, reals, texts) and what only damage
// or other tools leave (binary data, texts too long to be the game's).
struct Blob {
    std::string bytes;
};
struct Oversized {};
using Value = std::variant<int64_t, double, std::string, Blob, Oversized>;
// A value the game writes; none is a deletion.
using Written = std::optional<std::variant<int64_t, double, std::string>>;

template <typename... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// Spelled out for clang 14, which does not yet deduce an aggregate's arguments.
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// Longer stored texts are damage, not anything the game writes.
constexpr int kMaxTextBytes = 1 << 20;

constexpr const char* CreateTableSql =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID";

std::string_view Trim(std::string_view text) {
    const char* space = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

// A text that spells a whole decimal number, as SQLite's numeric affinity would read it.
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    const char* end = text.data() + text.size();
    int64_t whole = 0;
    auto [intEnd, intError] = std::from_chars(text.data(), end, whole);
    if (intError == std::errc() && intEnd == end) return Number{whole};
    double real = 0.0;
    auto [realEnd, realError] = std::from_chars(text.data(), end, real);
    if (realError == std::errc() && realEnd == end && std::isfinite(real)) return Number{real};
    return std::nullopt;
}

int ClampToInt(int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::optional<int> RealToInt(double value) {
    if (std::isnan(value)) return std::nullopt;
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(value));
}

// The float's shortest decimal form as a double, so 0.1f is stored (and dumped) as 0.1 and still
// reads back as exactly 0.1f.
double FloatToStoredReal(float value) {
    if (!std::isfinite(value)) return value;
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double real = value;
    if (error == std::errc()) std::from_chars(buffer, end, real);
    return real;
}

// SQLite's own decimal form of a real, as a CAST to TEXT gives it.
std::string RealText(double value) {
    char* text = sqlite3_mprintf("%!.15g", value);
    std::string result = text ? text : "";
    sqlite3_free(text);
    return result;
}

// integrity_check reports over several lines; a log entry is one.
std::string OneLine(std::string text) {
    const std::string_view banner = "*** in database main ***\n";
    if (text.starts_with(banner)) text.erase(0, banner.size());
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

std::string CorruptCopyName(const std::filesystem::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = file.string() + ".corrupt-" + stamp;
    std::string name = base;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(name, ec); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Files that are not SQLite databases at all are recognised before SQLite opens them, so that
// their side files are moved aside untouched (SQLite would reset or delete a WAL it cannot use).
bool HasForeignHeader(const std::filesystem::path& file) {
    static constexpr char Magic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                       'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    std::ifstream in(file, std::ios::binary);
    char header[sizeof Magic];
    if (!in.read(header, sizeof header)) return false;  // empty or short: SQLite decides
    return std::memcmp(header, Magic, sizeof Magic) != 0;
}

// Why an open failed decides what happens to the file: a damaged one is moved aside, one that
// reads but cannot be written is read, one that cannot even be read is left alone and the store
// runs in memory.
enum class OpenResult { Ok, ReadOnly, Damaged, Unwritable };

// How a file is opened: for writing, for reading, or for reading a file with no WAL beside it in a
// folder where SQLite could not create one (it then reads the file as it is, without locks).
enum class Access { ReadWrite, ReadOnly, Immutable };

bool IsReadOnlyCode(int code) {
    return (code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_CANTOPEN;
}

// Percent-escapes what a URI filename would read as its own syntax.
std::string FileUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

bool IsWritable(const std::filesystem::path& file) {
    return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

OpenResult Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_OK:
        case SQLITE_DONE:
        case SQLITE_ROW:
            return OpenResult::Ok;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
            return OpenResult::Damaged;
        default:
            return OpenResult::Unwritable;
    }
}

class Statement {
public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int Prepare(sqlite3* db, const char* sql) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    }
    void Finalize() {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    sqlite3_stmt* Get() const { return stmt; }

private:
    sqlite3_stmt* stmt = nullptr;
};

// Binds parameters for one step and resets the statement when it goes out of scope, so a kept
// statement never holds a read lock or a dangling bound key between calls.
class StatementRun {
public:
    explicit StatementRun(const Statement& statement) : stmt(statement.Get()) {}
    ~StatementRun() {
        if (!stmt) return;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    StatementRun(const StatementRun&) = delete;
    StatementRun& operator=(const StatementRun&) = delete;

    bool IsReady() const { return stmt != nullptr; }
    void BindText(int index, std::string_view text) {
        // A null data pointer would bind SQL NULL, not an empty text.
        sqlite3_bind_text64(stmt, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                            SQLITE_UTF8);
    }
    void BindInt(int index, int64_t value) { sqlite3_bind_int64(stmt, index, value); }
    void BindReal(int index, double value) { sqlite3_bind_double(stmt, index, value); }
    int Step() { return sqlite3_step(stmt); }
    sqlite3_stmt* Get() const { return stmt; }

private:
    sqlite3_stmt* stmt;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size))
                : std::string();
}

std::string ColumnBlob(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size))
                : std::string();
}

// The column as a value; none for NULL. With `maxBytes`, a longer text or blob is Oversized and
// never copied.
std::optional<Value> ColumnValue(sqlite3_stmt* stmt, int column, int maxBytes) {
    int type = sqlite3_column_type(stmt, column);
    if ((type == SQLITE_TEXT || type == SQLITE_BLOB) &&
        sqlite3_column_bytes(stmt, column) > maxBytes)
        return Oversized{};
    switch (type) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(stmt, column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt, column);
        case SQLITE_TEXT:
            return ColumnText(stmt, column);
        case SQLITE_BLOB:
            return Blob{ColumnBlob(stmt, column)};
        default:
            return std::nullopt;
    }
}

Value ToValue(const Written::value_type& written) {
    return std::visit([](const auto& v) { return Value{v}; }, written);
}

// Writes the file has refused (or a batch has not stored yet), newest per key.
struct Unsaved {
    bool isCleared = false;  // DeleteAll came first: nothing in the file counts any more
    std::map<std::string, Written, std::less<>> values;

    bool IsEmpty() const { return !isCleared && values.empty(); }
    void Keep(std::string_view key, Written value) {
        values.insert_or_assign(std::string(key), std::move(value));
    }
    void Clear() {
        values.clear();
        isCleared = true;
    }
};

}  // namespace

struct SettingsStore::Impl {
    sqlite3* db = nullptr;
    std::filesystem::path path;
    Durability durability = Durability::ProcessKill;
    Statement get, set, remove, removeAll, list;
    // Keys whose stored value could not be read as asked, already said in the log.
    mutable std::unordered_set<std::string> unreadableKeys;

    Unsaved unsaved;
    int batchDepth = 0;
    bool isReadOnlyFile = false;    // db reads the file but cannot write it
    bool isMemoryFallback = false;  // the file could not be read at all
    bool isHolding = false;         // writes are not reaching the file; said once in the log
    std::string lastProblem;        // why the last write failed

    ~Impl() {
        if (!unsaved.IsEmpty() && !Flush())
            LogError("Settings changes that could not be saved to " + path.string() +
                     " are lost on quitting");
        Close();
    }

    // A stored value that cannot be what the game asks for is a damaged save: said once per key,
    // in plain words, and the caller's default stands in for it.
    template <typename T>
    T Unreadable(std::string_view key, const char* stored, const char* wanted, T fallback) const {
        if (unreadableKeys.emplace(key).second)
            LogWarning("Setting " + std::string(key) + " holds " + stored + ", not " + wanted +
                       "; using the default");
        return fallback;
    }

    void Close() {
        for (Statement* s : {&get, &set, &remove, &removeAll, &list})
            s->Finalize();
        if (db) sqlite3_close(db);
        db = nullptr;
    }

    std::string Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    int PrepareAll() {
        int rc = get.Prepare(db, "SELECT value FROM prefs WHERE key = ?1");
        if (rc == SQLITE_OK)
            rc = set.Prepare(db,
                             "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        if (rc == SQLITE_OK) rc = remove.Prepare(db, "DELETE FROM prefs WHERE key = ?1");
        if (rc == SQLITE_OK) rc = removeAll.Prepare(db, "DELETE FROM prefs");
        if (rc == SQLITE_OK) rc = list.Prepare(db, "SELECT key, value FROM prefs ORDER BY key");
        return rc;
    }

    // Returns the first problem found, or "ok". A prefs table is small, so the full check (which
    // also matches index entries to rows) costs well under a millisecond; quick_check would skip
    // exactly the kind of damage that makes a key read back the wrong value.
    std::string IntegrityProblem(int& rc) {
        Statement check;
        rc = check.Prepare(db, "PRAGMA integrity_check(1)");
        if (rc != SQLITE_OK) return Error();
        StatementRun run(check);
        rc = run.Step();
        if (rc != SQLITE_ROW) return Error();
        rc = SQLITE_OK;
        return ColumnText(run.Get(), 0);
    }

    // Ok and ReadOnly leave `db` open on the file; ReadOnly without a prefs table leaves the
    // statements unprepared, so the file reads as empty.
    OpenResult TryOpenFile(Access access, std::string& problem) {
        Close();
        // A pipe, a device or a folder in the save's place would block the read or fail it
        // forever: it is set aside like any other damage.
        std::error_code ec;
        if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
            problem = "it is not a regular file";
            return OpenResult::Damaged;
        }
        if (HasForeignHeader(path)) {
            problem = "file is not a database";
            return OpenResult::Damaged;
        }
        int rc = access == Access::ReadWrite
                     ? sqlite3_open_v2(path.c_str(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                 : access == Access::ReadOnly
                     ? sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr)
                     : sqlite3_open_v2(FileUri(path).c_str(), &db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) {
            problem = Error();
            return rc == SQLITE_NOTADB ? OpenResult::Damaged : OpenResult::Unwritable;
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        // Closing leaves the WAL for the next open to replay instead of copying it into the
        // database with two fsyncs: every commit is already as safe as it will get, and the
        // checkpoint was most of the time a closed window took to go away.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // The first statement reads the header: a file that is not a database fails here.
        if (access == Access::ReadWrite) {
            rc = Exec("PRAGMA journal_mode=WAL");
            if (rc == SQLITE_OK)
                rc = Exec(durability == Durability::PowerLoss ? "PRAGMA synchronous=FULL"
                                                              : "PRAGMA synchronous=NORMAL");
            if (rc != SQLITE_OK) {
                problem = Error();
                return Classify(rc);
            }
        }
        std::string integrity = IntegrityProblem(rc);
        if (rc != SQLITE_OK) {
            problem = integrity;
            return Classify(rc);
        }
        if (integrity != "ok") {
            problem = "integrity check: " + OneLine(integrity);
            return OpenResult::Damaged;
        }
        rc = Exec(CreateTableSql);  // a no-op, also when read-only, once the table exists
        bool hasTable = rc == SQLITE_OK;
        if (!hasTable && !IsReadOnlyCode(rc)) {
            problem = Error();
            return Classify(rc);
        }
        if (hasTable) rc = PrepareAll();
        if (rc != SQLITE_OK && hasTable) {
            problem = Error();
            return Classify(rc);
        }
        if (!hasTable || sqlite3_db_readonly(db, "main") == 1) {
            problem = "the file is read-only";
            return OpenResult::ReadOnly;
        }
        return OpenResult::Ok;
    }

    // For a file that cannot be opened for writing: reads it as it is, if at all possible.
    OpenResult TryOpenForReading() {
        std::string why;
        OpenResult result = TryOpenFile(Access::ReadOnly, why);
        // Without a WAL beside the file, the file alone is all there is to read.
        std::error_code ec;
        bool hasWal = std::filesystem::file_size(path.string() + "-wal", ec) > 0 && !ec;
        if (result != OpenResult::ReadOnly && !hasWal) result = TryOpenFile(Access::Immutable, why);
        if (result == OpenResult::ReadOnly) return result;
        Close();
        return OpenResult::Unwritable;
    }

    void OpenMemory() {
        Close();
        path.clear();
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
                SQLITE_OK ||
            Exec(CreateTableSql) != SQLITE_OK || PrepareAll() != SQLITE_OK) {
            LogError("Settings store could not start even in memory: " + Error());
            Close();
        }
    }

    void FallBackToMemory(const std::string& why) {
        LogError(why + "; settings are kept in memory and will not be saved");
        OpenMemory();
        isMemoryFallback = true;
    }

    // Renames the file and its side files (same suffixes, so SQLite can still open the copy).
    bool MoveAside(const std::string& problem) {
        Close();
        std::string aside = CorruptCopyName(path);
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        if (ec) {
            LogError("Settings file " + path.string() + " is damaged (" + problem +
                     ") and could not be moved aside: " + ec.message());
            return false;
        }
        for (const char* side : {"-wal", "-shm", "-journal"}) {
            std::filesystem::path from = path.string() + side;
            std::error_code sideEc;
            if (std::filesystem::exists(from, sideEc))
                std::filesystem::rename(from, aside + side, sideEc);
        }
        LogError("Settings file " + path.string() + " is damaged (" + problem + "); moved it to " +
                 aside + " and starting with default settings");
        return true;
    }

    void Open(const std::filesystem::path& file) {
        path = file;
        std::error_code ec;
        if (!file.parent_path().empty())
            std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            FallBackToMemory("Settings folder " + file.parent_path().string() +
                             " cannot be created (" + ec.message() + ")");
            return;
        }
        std::string problem;
        OpenResult result = TryOpenFile(Access::ReadWrite, problem);
        if (result == OpenResult::Damaged && MoveAside(problem))
            result = TryOpenFile(Access::ReadWrite, problem);
        if (result == OpenResult::Unwritable) result = TryOpenForReading();
        if (result == OpenResult::Ok) return;
        if (result == OpenResult::ReadOnly) {
            isReadOnlyFile = true;
            isHolding = true;
            LogError("Settings file " + path.string() + " cannot be written (" + problem +
                     "); its settings are read, and changes are kept until it can be written");
            return;
        }
        FallBackToMemory("Settings file " + path.string() + " cannot be used (" + problem + ")");
    }

    // --- Reading -------------------------------------------------------------------------------

    // The value under `key`: the newest unsaved write, else the file's. Texts past the size the
    // game writes come back Oversized.
    std::optional<Value> Lookup(std::string_view key) {
        if (!unsaved.IsEmpty()) {
            if (auto it = unsaved.values.find(key); it != unsaved.values.end())
                return it->second ? std::optional<Value>(ToValue(*it->second)) : std::nullopt;
            if (unsaved.isCleared) return std::nullopt;
        }
        StatementRun run(get);
        if (!run.IsReady()) return std::nullopt;
        run.BindText(1, key);
        int rc = run.Step();
        if (rc == SQLITE_ROW) {
            std::optional<Value> value = ColumnValue(run.Get(), 0, kMaxTextBytes);
            if (!value) return Unreadable(key, "nothing (NULL)", "a value", value);
            return value;
        }
        if (rc != SQLITE_DONE) LogError("Could not read setting " + std::string(key) + Where());
        return std::nullopt;
    }

    std::string Where() const {
        return " in " + (path.empty() ? std::string("memory") : path.string()) + ": " + Error();
    }

    // --- Writing -------------------------------------------------------------------------------

    bool Stepped(StatementRun& run) {
        if (run.IsReady() && run.Step() == SQLITE_DONE) return true;
        lastProblem = run.IsReady() ? Error() : "the store is not open";
        return false;
    }

    bool StepWrite(std::string_view key, const Written& value) {
        StatementRun run(value ? set : remove);
        if (!run.IsReady()) return Stepped(run);
        run.BindText(1, key);
        if (value)
            std::visit(Overloaded{[&](int64_t v) { run.BindInt(2, v); },
                                  [&](double v) { run.BindReal(2, v); },
                                  [&](const std::string& v) { run.BindText(2, v); }},
                       *value);
        return Stepped(run);
    }

    bool ExecWrite(const char* sql) {
        if (db && Exec(sql) == SQLITE_OK) return true;
        lastProblem = Error();
        return false;
    }

    bool StepClear() {
        StatementRun run(removeAll);
        return Stepped(run);
    }

    // Straight to the file while nothing waits; otherwise behind what waits, so that no write
    // lands before an older one.
    bool IsWritingThrough() const {
        return batchDepth == 0 && unsaved.IsEmpty() && !isReadOnlyFile;
    }

    template <typename WriteThrough, typename KeepUnsaved>
    void Change(WriteThrough writeThrough, KeepUnsaved keepUnsaved) {
        if (IsWritingThrough()) {
            if (writeThrough()) {
                KeepDataDirChanges();
                return;
            }
            keepUnsaved();
            Hold();
            return;
        }
        keepUnsaved();
        if (batchDepth == 0) Flush();
    }

    // Stores every unsaved write in one transaction. Returns whether nothing is left unsaved.
    bool Flush() {
        if (isReadOnlyFile && !ReopenForWriting()) return false;
        if (unsaved.IsEmpty()) {
            Resume();
            return true;
        }
        bool isStored = ExecWrite("BEGIN IMMEDIATE");
        if (isStored && unsaved.isCleared) isStored = StepClear();
        for (auto it = unsaved.values.begin(); isStored && it != unsaved.values.end(); ++it)
            isStored = StepWrite(it->first, it->second);
        if (isStored) isStored = ExecWrite("COMMIT");
        if (!isStored) {
            if (db && !sqlite3_get_autocommit(db)) Exec("ROLLBACK");
            Hold();
            return false;
        }
        unsaved = {};
        KeepDataDirChanges();
        Resume();
        return true;
    }

    // The folder (where the WAL goes) and the files there are must be writable before a reopen
    // is worth trying.
    bool CanWriteFiles() const {
        std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
        if (!IsWritable(folder)) return false;
        for (const char* side : {"", "-wal", "-shm"}) {
            std::filesystem::path file = path.string() + side;
            std::error_code ec;
            if (std::filesystem::exists(file, ec) && !IsWritable(file)) return false;
        }
        return true;
    }

    bool ReopenForWriting() {
        if (!CanWriteFiles()) return false;
        std::string problem;
        OpenResult result = TryOpenFile(Access::ReadWrite, problem);
        if (result == OpenResult::Ok) {
            isReadOnlyFile = false;
            return true;
        }
        if (result != OpenResult::ReadOnly) TryOpenForReading();
        return false;
    }

    void Hold() {
        if (isHolding) return;
        isHolding = true;
        LogError("Settings could not be saved to " + path.string() + " (" + lastProblem +
                 "); changes are kept and saved as soon as the file can be written");
    }

    void Resume() {
        if (!isHolding) return;
        isHolding = false;
        LogInfo("Settings are saved to " + path.string() + " again");
    }
};

SettingsStore::SettingsStore() : impl(std::make_unique<Impl>()) {
    impl->OpenMemory();
}

SettingsStore::SettingsStore(const std::filesystem::path& file, Durability durability)
    : impl(std::make_unique<Impl>()) {
    impl->durability = durability;
    impl->Open(file);
}

SettingsStore::~SettingsStore() = default;

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    std::optional<Value> value = impl->Lookup(key);
    if (!value) return defaultValue;
    auto unreadable = [&](const char* stored) {
        return impl->Unreadable(key, stored, "a whole number", defaultValue);
    };
    return std::visit(
        Overloaded{[](int64_t v) { return ClampToInt(v); },
                   [&](double v) {
                       std::optional<int> whole = RealToInt(v);
                       return whole ? *whole : unreadable("a real that is no number");
                   },
                   [&](const std::string& text) {
                       std::optional<Number> number = ParseNumber(text);
                       if (!number) return unreadable("text");
                       if (auto* whole = std::get_if<int64_t>(&*number)) return ClampToInt(*whole);
                       std::optional<int> rounded = RealToInt(std::get<double>(*number));
                       return rounded ? *rounded : unreadable("text that is no number");
                   },
                   [&](const Blob&) { return unreadable("binary data"); },
                   [&](Oversized) { return unreadable("more than 1 MiB"); }},
        *value);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue, int min, int max) const {
    const int stored = GetInt(key, defaultValue);
    const int sound = std::clamp(stored, min, max);
    if (sound != stored && impl->unreadableKeys.emplace(key).second)
        LogWarning("Setting " + std::string(key) + " holds " + std::to_string(stored) +
                   ", outside " + std::to_string(min) + ".." + std::to_string(max) + "; using " +
                   std::to_string(sound));
    return sound;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    std::optional<Value> value = impl->Lookup(key);
    if (!value) return defaultValue;
    auto unreadable = [&](const char* stored) {
        return impl->Unreadable(key, stored, "a number", defaultValue);
    };
    return std::visit(Overloaded{[](int64_t v) { return static_cast<float>(v); },
                                 [](double v) { return static_cast<float>(v); },
                                 [&](const std::string& text) {
                                     std::optional<Number> number = ParseNumber(text);
                                     if (!number) return unreadable("text");
                                     return std::visit([](auto v) { return static_cast<float>(v); },
                                                       *number);
                                 },
                                 [&](const Blob&) { return unreadable("binary data"); },
                                 [&](Oversized) { return unreadable("more than 1 MiB"); }},
                      *value);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::optional<Value> value = impl->Lookup(key);
    if (!value) return std::string(defaultValue);
    return std::visit(Overloaded{[](int64_t v) { return std::to_string(v); },
                                 [](double v) { return RealText(v); },
                                 [](std::string& text) { return std::move(text); },
                                 [](Blob& blob) { return std::move(blob.bytes); },
                                 [&](Oversized) {
                                     return impl->Unreadable(key, "more than 1 MiB",
                                                             "a text the game stores",
                                                             std::string(defaultValue));
                                 }},
                      *value);
}

bool SettingsStore::HasKey(std::string_view key) const {
    return impl->Lookup(key).has_value();
}

void SettingsStore::SetInt(std::string_view key, int value) {
    impl->Change([&] { return impl->StepWrite(key, int64_t{value}); },
                 [&] { impl->unsaved.Keep(key, int64_t{value}); });
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    double stored = FloatToStoredReal(value);
    impl->Change([&] { return impl->StepWrite(key, stored); },
                 [&] { impl->unsaved.Keep(key, stored); });
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    impl->Change([&] { return impl->StepWrite(key, std::string(value)); },
                 [&] { impl->unsaved.Keep(key, std::string(value)); });
}

void SettingsStore::DeleteKey(std::string_view key) {
    impl->Change([&] { return impl->StepWrite(key, std::nullopt); },
                 [&] { impl->unsaved.Keep(key, std::nullopt); });
}

void SettingsStore::DeleteAll() {
    impl->Change([&] { return impl->StepClear(); }, [&] { impl->unsaved.Clear(); });
}

void SettingsStore::Batch(const std::function<void()>& writes) {
    struct Depth {
        Impl& impl;
        explicit Depth(Impl& i) : impl(i) { ++impl.batchDepth; }
        ~Depth() {
            if (--impl.batchDepth == 0) impl.Flush();
        }
    } depth(*impl);
    writes();
}

bool SettingsStore::IsSaving() const {
    return !impl->isHolding && !impl->isMemoryFallback;
}

void SettingsStore::RetrySave() {
    if (impl->isHolding && impl->batchDepth == 0) impl->Flush();
}

std::vector<SettingsStore::Entry> SettingsStore::Entries() const {
    std::map<std::string, Value, std::less<>> values;
    StatementRun run(impl->list);
    if (run.IsReady() && !impl->unsaved.isCleared) {
        int rc;
        while ((rc = run.Step()) == SQLITE_ROW) {
            // NULL: HasKey says no, so neither does the listing
            if (std::optional<Value> value =
                    ColumnValue(run.Get(), 1, std::numeric_limits<int>::max()))
                values.emplace(ColumnText(run.Get(), 0), std::move(*value));
        }
        if (rc != SQLITE_DONE) LogError("Could not list settings" + impl->Where());
    }
    for (const auto& [key, written] : impl->unsaved.values) {
        if (written)
            values.insert_or_assign(key, ToValue(*written));
        else
            values.erase(key);
    }
    std::vector<Entry> entries;
    entries.reserve(values.size());
    for (auto& [key, value] : values) {
        Entry entry{.key = key};
        std::visit(Overloaded{[&](int64_t v) { entry.intValue = v; },
                              [&](double v) {
                                  entry.type = ValueType::Float;
                                  entry.floatValue = v;
                              },
                              [&](std::string& v) {
                                  entry.type = ValueType::Text;
                                  entry.textValue = std::move(v);
                              },
                              [&](Blob& v) {
                                  entry.type = ValueType::Text;
                                  entry.textValue = std::move(v.bytes);
                              },
                              [](Oversized) {}},
                   value);
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool SettingsStore::IsInMemory() const {
    return impl->path.empty();
}

const std::filesystem::path& SettingsStore::Path() const {
    return impl->path;
}

}  // namespace engine
