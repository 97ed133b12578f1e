#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <unordered_set>
#include <variant>

#include "engine/log/Log.h"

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

namespace engine {
namespace {

using Number = std::variant<int64_t, double>;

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

// Why an open failed decides what happens to the file: a damaged one is moved aside, a busy or
// unwritable one is left alone and the store runs in memory.
enum class OpenResult { Ok, Damaged, Unwritable };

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

}  // namespace

struct SettingsStore::Impl {
    sqlite3* db = nullptr;
    std::filesystem::path path;
    Durability durability = Durability::ProcessKill;
    Statement get, set, remove, removeAll, list;
    // Keys whose stored value could not be read as asked, already said in the log.
    mutable std::unordered_set<std::string> unreadableKeys;

    ~Impl() { Close(); }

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

    OpenResult TryOpenFile(std::string& problem) {
        Close();
        if (HasForeignHeader(path)) {
            problem = "file is not a database";
            return OpenResult::Damaged;
        }
        int rc =
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            problem = Error();
            return rc == SQLITE_NOTADB ? OpenResult::Damaged : OpenResult::Unwritable;
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        // The first statement reads the header: a file that is not a database fails here.
        rc = Exec("PRAGMA journal_mode=WAL");
        if (rc == SQLITE_OK)
            rc = Exec(durability == Durability::PowerLoss ? "PRAGMA synchronous=FULL"
                                                          : "PRAGMA synchronous=NORMAL");
        if (rc != SQLITE_OK) {
            problem = Error();
            return Classify(rc);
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
        if (sqlite3_db_readonly(db, "main") == 1) {
            problem = "the file is read-only";
            return OpenResult::Unwritable;
        }
        rc = Exec(CreateTableSql);
        if (rc == SQLITE_OK) rc = PrepareAll();
        if (rc != SQLITE_OK) {
            problem = Error();
            return Classify(rc);
        }
        return OpenResult::Ok;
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
            LogError("Settings folder " + file.parent_path().string() + " cannot be created (" +
                     ec.message() + "); settings are kept in memory and will not be saved");
            OpenMemory();
            return;
        }
        std::string problem;
        OpenResult result = TryOpenFile(problem);
        if (result == OpenResult::Damaged && MoveAside(problem)) result = TryOpenFile(problem);
        if (result == OpenResult::Ok) return;
        LogError("Settings file " + path.string() + " cannot be used (" + problem +
                 "); settings are kept in memory and will not be saved");
        OpenMemory();
    }

    // Steps `get` for `key`; the caller reads column 0 while `run` lives.
    bool Find(StatementRun& run, std::string_view key) {
        if (!run.IsReady()) return false;
        run.BindText(1, key);
        int rc = run.Step();
        if (rc == SQLITE_ROW) {
            if (sqlite3_column_type(run.Get(), 0) != SQLITE_NULL) return true;
            return Unreadable(key, "nothing (NULL)", "a value", false);
        }
        if (rc != SQLITE_DONE) LogError("Could not read setting " + std::string(key) + Where());
        return false;
    }

    void Write(StatementRun& run, std::string_view key, const char* what) {
        if (!run.IsReady()) return;
        if (run.Step() != SQLITE_DONE)
            LogError(std::string("Could not ") + what + " setting " + std::string(key) + Where());
    }

    std::string Where() const {
        return " in " + (path.empty() ? std::string("memory") : path.string()) + ": " + Error();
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
    StatementRun run(impl->get);
    if (!impl->Find(run, key)) return defaultValue;
    sqlite3_stmt* stmt = run.Get();
    switch (sqlite3_column_type(stmt, 0)) {
        case SQLITE_INTEGER:
            return ClampToInt(sqlite3_column_int64(stmt, 0));
        case SQLITE_FLOAT: {
            std::optional<int> whole = RealToInt(sqlite3_column_double(stmt, 0));
            return whole ? *whole
                         : impl->Unreadable(key, "a real that is no number", "a whole number",
                                            defaultValue);
        }
        case SQLITE_TEXT: {
            std::optional<Number> number = ParseNumber(ColumnText(stmt, 0));
            if (!number) return impl->Unreadable(key, "text", "a whole number", defaultValue);
            if (auto* whole = std::get_if<int64_t>(&*number)) return ClampToInt(*whole);
            std::optional<int> rounded = RealToInt(std::get<double>(*number));
            return rounded ? *rounded
                           : impl->Unreadable(key, "text that is no number", "a whole number",
                                              defaultValue);
        }
        case SQLITE_BLOB:
            return impl->Unreadable(key, "binary data", "a whole number", defaultValue);
        default:
            return defaultValue;  // NULL: Find has said so
    }
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    StatementRun run(impl->get);
    if (!impl->Find(run, key)) return defaultValue;
    sqlite3_stmt* stmt = run.Get();
    switch (sqlite3_column_type(stmt, 0)) {
        case SQLITE_INTEGER:
            return static_cast<float>(sqlite3_column_int64(stmt, 0));
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(stmt, 0));
        case SQLITE_TEXT: {
            std::optional<Number> number = ParseNumber(ColumnText(stmt, 0));
            if (!number) return impl->Unreadable(key, "text", "a number", defaultValue);
            return std::visit([](auto v) { return static_cast<float>(v); }, *number);
        }
        case SQLITE_BLOB:
            return impl->Unreadable(key, "binary data", "a number", defaultValue);
        default:
            return defaultValue;  // NULL: Find has said so
    }
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    StatementRun run(impl->get);
    if (!impl->Find(run, key)) return std::string(defaultValue);
    sqlite3_stmt* stmt = run.Get();
    if (sqlite3_column_bytes(stmt, 0) > kMaxTextBytes)
        return impl->Unreadable(key, "more than 1 MiB", "a text the game stores",
                                std::string(defaultValue));
    if (sqlite3_column_type(stmt, 0) == SQLITE_BLOB) return ColumnBlob(stmt, 0);
    return ColumnText(stmt, 0);
}

bool SettingsStore::HasKey(std::string_view key) const {
    StatementRun run(impl->get);
    return impl->Find(run, key);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    StatementRun run(impl->set);
    if (!run.IsReady()) return;
    run.BindText(1, key);
    run.BindInt(2, value);
    impl->Write(run, key, "save");
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    StatementRun run(impl->set);
    if (!run.IsReady()) return;
    run.BindText(1, key);
    run.BindReal(2, FloatToStoredReal(value));
    impl->Write(run, key, "save");
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    StatementRun run(impl->set);
    if (!run.IsReady()) return;
    run.BindText(1, key);
    run.BindText(2, value);
    impl->Write(run, key, "save");
}

void SettingsStore::DeleteKey(std::string_view key) {
    StatementRun run(impl->remove);
    if (!run.IsReady()) return;
    run.BindText(1, key);
    impl->Write(run, key, "delete");
}

void SettingsStore::DeleteAll() {
    StatementRun run(impl->removeAll);
    impl->Write(run, "(all)", "delete");
}

std::vector<SettingsStore::Entry> SettingsStore::Entries() const {
    std::vector<Entry> entries;
    StatementRun run(impl->list);
    if (!run.IsReady()) return entries;
    int rc;
    while ((rc = run.Step()) == SQLITE_ROW) {
        sqlite3_stmt* stmt = run.Get();
        Entry entry{.key = ColumnText(stmt, 0)};
        switch (sqlite3_column_type(stmt, 1)) {
            case SQLITE_INTEGER:
                entry.intValue = sqlite3_column_int64(stmt, 1);
                break;
            case SQLITE_FLOAT:
                entry.type = ValueType::Float;
                entry.floatValue = sqlite3_column_double(stmt, 1);
                break;
            case SQLITE_TEXT:
                entry.type = ValueType::Text;
                entry.textValue = ColumnText(stmt, 1);
                break;
            case SQLITE_BLOB:
                entry.type = ValueType::Text;
                entry.textValue = ColumnBlob(stmt, 1);
                break;
            default:
                continue;  // NULL: HasKey says no, so neither does the listing
        }
        entries.push_back(std::move(entry));
    }
    if (rc != SQLITE_DONE) LogError("Could not list settings" + impl->Where());
    return entries;
}

bool SettingsStore::IsInMemory() const {
    return impl->path.empty();
}

const std::filesystem::path& SettingsStore::Path() const {
    return impl->path;
}

}  // namespace engine
