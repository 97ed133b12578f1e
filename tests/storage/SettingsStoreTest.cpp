/*
 * Exercises the settings store against real SQLite files in a temporary folder, from plain round
 * trips to damaged files and unusable paths. Most tests write through one store, then judge the
 * result through a second store on the same path, a plain SQLite connection or the captured log.
 * The damage and conversion tests work the other way round: they prepare the file by hand first
 * and then open a store on it. Order matters throughout: a store must go out of scope before its
 * file is reopened, and a log capture must exist before the store whose opening messages it
 * checks.
 */
#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/log/Log.h"
#include "tests/support/Sql.h"
#include "tests/support/TestSupport.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;
namespace fs = std::filesystem;

namespace {

using testsupport::RunSql;

// Returns "ok" for a sound database, otherwise the first problem reported, the SQLite error when
// the check cannot run, or "cannot open".
std::string IntegrityOf(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    // Read-only without the create flag, so a missing file gives "cannot open" instead of a new
    // empty database that would pass the check.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        else
            result = sqlite3_errmsg(db);
        // Finalizing comes before closing, since sqlite3_close refuses a connection with live
        // statements. A null statement from a failed prepare is accepted. The result is already a
        // copy, so it outlives both.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// Finds the database files that were set aside, in no particular order. Side files are skipped, so
// the count equals the number of set-aside files even when a WAL moved along with one.
std::vector<fs::path> CorruptCopies(const fs::path& dir) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("settings.db.corrupt-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            copies.push_back(entry.path());
    }
    return copies;
}

// Members are built in this order: the folder, the path that depends on it, then the capture. The
// capture therefore hears everything from the moment a test opens its first store, and stores
// local to a test body are gone before the folder is.
class SettingsStoreTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    fs::path file = dir / "settings.db";
    LogCapture log;
};

}  // namespace

TEST_F(SettingsStoreTest, ValuesSurviveReopening) {
    {
        SettingsStore store(file);
        EXPECT_FALSE(store.IsInMemory());
        EXPECT_EQ(store.Path(), file);
        store.SetInt("coins", -42);
        store.SetInt("max", std::numeric_limits<int>::max());
        store.SetFloat("volume", 0.35f);
        store.SetString("name", "Stick \"Fling\" ünïcode");
    }
    // The first store has been destroyed by now, so these values can only come from the file. The
    // float comparison is exact: 0.35f must come back as the very same float.
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("coins"), -42);
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetFloat("volume"), 0.35f);
    EXPECT_EQ(store.GetString("name"), "Stick \"Fling\" ünïcode");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SettingsStoreTest, MissingKeysGiveTheDefaultAndDeletesRemove) {
    SettingsStore store(file);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 7), 7);
    EXPECT_EQ(store.GetFloat("a", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("a", "none"), "none");

    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_TRUE(store.HasKey("a"));
    store.DeleteKey("a");
    // Deleting a key that does not exist must be harmless and leave the other keys alone.
    store.DeleteKey("never-there");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.Entries().empty());
}

TEST_F(SettingsStoreTest, KeysAndValuesAreBoundNotSpliced) {
    SettingsStore store(file);
    const std::string nasty = "x'); DROP TABLE prefs; --";
    store.SetString(nasty, nasty);
    store.SetInt("", 5);
    // The explicit lengths, 3 + 1 + 6 = 10 and 3, carry the NUL into the strings; without them
    // construction would stop at "nul" and "a".
    store.SetString(std::string("nul\0inside", 10), std::string("a\0b", 3));
    EXPECT_EQ(store.GetString(nasty), nasty);
    EXPECT_EQ(store.GetInt(""), 5);
    EXPECT_EQ(store.GetString(std::string("nul\0inside", 10)), std::string("a\0b", 3));
    // A key cut at its NUL would be found here as "nul".
    EXPECT_FALSE(store.HasKey("nul"));
    EXPECT_EQ(store.Entries().size(), 3u);
}

TEST_F(SettingsStoreTest, EntriesListEveryKeyWithItsStoredType) {
    SettingsStore store(file);
    store.SetString("b", "text");
    store.SetFloat("c", 0.1f);
    store.SetInt("a", 3);
    store.SetInt("d", 1);
    store.SetString("d", "now text");  // a set replaces the type too

    // Entries come back sorted by key: written as b, c, a, d, they are read as a, b, c, d. Setting
    // d twice leaves one entry, hence four.
    std::vector<SettingsStore::Entry> entries = store.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].type, SettingsStore::ValueType::Int);
    EXPECT_EQ(entries[0].intValue, 3);
    EXPECT_EQ(entries[1].type, SettingsStore::ValueType::Text);
    EXPECT_EQ(entries[1].textValue, "text");
    EXPECT_EQ(entries[2].type, SettingsStore::ValueType::Float);
    // Stored in the float's shortest decimal form, not as 0.100000001490116.
    EXPECT_EQ(entries[2].floatValue, 0.1);
    EXPECT_EQ(store.GetFloat("c"), 0.1f);
    EXPECT_EQ(entries[3].type, SettingsStore::ValueType::Text);
    EXPECT_EQ(entries[3].textValue, "now text");
}

// What each getter makes of a value of another type, written by hand into the table.
struct ConversionCase {
    // Pasted into the INSERT as an SQL expression, so text carries its own quotes: 12 is stored as
    // an integer, '12abc' as text.
    const char* sqlValue;
    // The test passes -1 as the numeric default and "-" as the string default, so those values in
    // a case mean the getter could not read what is stored.
    int asInt;
    float asFloat;
    const char* asString;
    bool isDamage = false;  // some getter cannot read it: said once, in one line
};

class SettingsConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(SettingsConversionTest, ReadsConvertSensibly) {
    const ConversionCase& c = GetParam();
    testsupport::TempDir dir;
    fs::path file = dir / "settings.db";
    // The value column has no declared type, so SQLite keeps each value in the type it was written
    // with. A typed column could convert it before the store saw it.
    RunSql(file,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
           "INSERT INTO prefs VALUES('k', " +
               std::string(c.sqlValue) + ");");
    SettingsStore store(file);
    LogCapture log;
    EXPECT_EQ(store.GetInt("k", -1), c.asInt);
    float f = store.GetFloat("k", -1.0f);
    // Infinity needs an exact comparison, because the tolerance of EXPECT_FLOAT_EQ would also
    // accept the largest finite float.
    if (std::isinf(c.asFloat))
        EXPECT_EQ(f, c.asFloat);
    else
        EXPECT_FLOAT_EQ(f, c.asFloat);
    EXPECT_EQ(store.GetString("k", "-"), c.asString);
    // A repeated read gives the same answer and must not add a warning: after four reads the count
    // is still at most one.
    EXPECT_EQ(store.GetInt("k", -1), c.asInt);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.isDamage ? 1u : 0u) << c.sqlValue;
    EXPECT_EQ(log.ContainsText("Setting k holds"), c.isDamage) << c.sqlValue;
}

// Fractions are cut toward zero (-3.75 gives -3) and integers out of range are clamped (1e12 gives
// the int maximum). Text must be a number as a whole: ' 42 ' reads as 42 but '12abc' gives the
// default, not 12. A blob is readable only as a string, while NULL and a text of 2,000,000
// characters are readable by no getter.
INSTANTIATE_TEST_SUITE_P(
    StoredTypes, SettingsConversionTest,
    ::testing::Values(
        ConversionCase{"12", 12, 12.0f, "12"}, ConversionCase{"3.75", 3, 3.75f, "3.75"},
        ConversionCase{"-3.75", -3, -3.75f, "-3.75"},
        ConversionCase{"1e12", std::numeric_limits<int>::max(), 1e12f, "1000000000000.0"},
        ConversionCase{"-99999999999", std::numeric_limits<int>::min(), -99999999999.0f,
                       "-99999999999"},
        ConversionCase{"' 42 '", 42, 42.0f, " 42 "}, ConversionCase{"'2.5'", 2, 2.5f, "2.5"},
        ConversionCase{"'+7'", 7, 7.0f, "+7"}, ConversionCase{"'abc'", -1, -1.0f, "abc", true},
        ConversionCase{"'12abc'", -1, -1.0f, "12abc", true},
        ConversionCase{"''", -1, -1.0f, "", true}, ConversionCase{"'nan'", -1, -1.0f, "nan", true},
        ConversionCase{"x'414243'", -1, -1.0f, "ABC", true},
        ConversionCase{"NULL", -1, -1.0f, "-", true},
        ConversionCase{"printf('%.*c', 2000000, 'x')", -1, -1.0f, "-", true}));

TEST_F(SettingsStoreTest, WrittenFileHasThePrefsTableWithTypedValues) {
    {
        SettingsStore store(file);
        store.SetInt("i", 1);
        store.SetFloat("f", 2.5f);
        store.SetString("s", "x");
    }
    // Read through plain SQLite, so the check covers the table as another program would see it and
    // does not depend on the store's own getters.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, typeof(value) FROM prefs ORDER BY key", -1, &stmt,
                                 nullptr),
              SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) +
                       "=" + reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(rows, (std::vector<std::string>{"f=real", "i=integer", "s=text"}));
}

// SQLite takes a file of zero bytes as an empty database, so it must not be treated as damage: no
// error and no copy set aside.
TEST_F(SettingsStoreTest, EmptyFileIsAFreshDatabase) {
    testsupport::WriteFile(file, "");
    SettingsStore store(file);
    EXPECT_FALSE(store.IsInMemory());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(CorruptCopies(dir.Path()).empty());
}

// A damaged file of each kind is moved aside with its side files, an error names it, and the
// game starts on defaults in a new file at the same place.
struct DamageCase {
    const char* name;
    void (*damage)(const fs::path& file);
    const char* problem;  // part of the error line
    bool isWalKept;       // SQLite never opened it, so its WAL is moved aside as it was
};

class SettingsDamageTest : public ::testing::TestWithParam<DamageCase> {};

void WriteNotADatabase(const fs::path& file) {
    testsupport::WriteFile(file, std::string(5000, 'x') + "this was never a database");
}

void WriteShortJunk(const fs::path& file) {
    // Five bytes are fewer than SQLite's 100-byte header. The reported problem matches the longer
    // junk, but this case makes no claim about the WAL.
    testsupport::WriteFile(file, "hello");
}

void DamageAPage(const fs::path& file) {
    {
        SettingsStore store(file);
        // 400 values of 100 bytes come to about 40 KB, enough to spread over many 4096-byte pages,
        // so the page overwritten below exists and is in use.
        for (int i = 0; i < 400; ++i)
            store.SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    }
    // The store leaves its pages in the WAL when it closes; the damage is to the database file.
    RunSql(file, "PRAGMA wal_checkpoint(TRUNCATE);");
    // Shows the file was sound beforehand, so a later failure comes from the overwritten bytes
    // alone.
    ASSERT_EQ(IntegrityOf(file), "ok");
    // Scribble over the start of a b-tree page: the header still reads, the tree does not.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    // Pages count from 1, so offset 12288 is the start of page 4, the page named in this case's
    // expected message. This relies on a page size of 4096.
    out.seekp(4096 * 3);
    std::string junk(64, '\x7f');
    out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

// A valid database whose prefs table has other columns: it opens and is structurally sound, and
// only a query for the expected columns fails.
void WriteWrongSchema(const fs::path& file) {
    RunSql(file,
           "CREATE TABLE prefs(name TEXT, amount INTEGER); INSERT INTO prefs VALUES('a', 1);");
}

TEST_P(SettingsDamageTest, FileIsMovedAsideAndTheStoreStartsEmpty) {
    const DamageCase& c = GetParam();
    testsupport::TempDir dir;
    fs::path file = dir / "settings.db";
    c.damage(file);
    // Taken before the store opens, to compare with the copy byte for byte. The fake WAL is
    // planted after the damage, because some damage helpers open the database themselves and would
    // meet it.
    std::string original = testsupport::ReadFile(file);
    testsupport::WriteFile(dir / "settings.db-wal", "old wal");

    LogCapture log;
    {
        SettingsStore store(file);
        EXPECT_FALSE(store.IsInMemory());
        EXPECT_TRUE(store.Entries().empty());
        EXPECT_EQ(store.GetInt("CurrentLevelKey", 1), 1);
        store.SetInt("CurrentLevelKey", 4);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Settings file " + file.string() + " is damaged"))
        << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.problem)) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "starting with default settings"));

    std::vector<fs::path> copies = CorruptCopies(dir.Path());
    // Fatal on a mismatch, since the checks below index copies[0].
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(testsupport::ReadFile(copies[0]), original);
    if (c.isWalKept) {
        EXPECT_EQ(testsupport::ReadFile(copies[0].string() + "-wal"), "old wal");
    }
    // Either way the stale WAL is not replayed into the new file.
    EXPECT_EQ(testsupport::ReadFile(dir / "settings.db-wal").find("old wal"), std::string::npos);
    // settings.db.corrupt-YYYYMMDD-HHMMSS
    EXPECT_EQ(copies[0].filename().string().size(),
              std::string("settings.db.corrupt-").size() + 15);

    // The first capture already holds the damage error, so a new one is needed to show that
    // reopening the replacement file is silent.
    LogCapture reopenLog;
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("CurrentLevelKey"), 4);
    EXPECT_EQ(reopenLog.Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, SettingsDamageTest,
    ::testing::Values(DamageCase{"not a database", WriteNotADatabase, "not a database", true},
                      DamageCase{"short junk", WriteShortJunk, "not a database", false},
                      DamageCase{"failed integrity check", DamageAPage, "integrity check: Page 4",
                                 false},
                      DamageCase{"foreign prefs table", WriteWrongSchema, "no such column", false}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores: "not a database" becomes
        // "not_a_database".
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// A pipe in the save's place would block the first read for good.
TEST_F(SettingsStoreTest, PipeInTheFilesPlaceIsSetAside) {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    {
        SettingsStore store(file);
        EXPECT_FALSE(store.IsInMemory());
        store.SetInt("CurrentLevelKey", 3);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "it is not a regular file"));
    ASSERT_EQ(CorruptCopies(dir.Path()).size(), 1u);
    // Still a pipe, so it was moved as it stands and not read into a copy.
    EXPECT_TRUE(fs::is_fifo(CorruptCopies(dir.Path())[0]));
    EXPECT_EQ(SettingsStore(file).GetInt("CurrentLevelKey"), 3);
}

TEST_F(SettingsStoreTest, RepeatedDamageKeepsEveryCopy) {
    // Both rounds can fall within the same second, where the timestamp in the name is identical;
    // the second copy must still not replace the first.
    for (int i = 0; i < 2; ++i) {
        WriteNotADatabase(file);
        SettingsStore store(file);
    }
    EXPECT_EQ(CorruptCopies(dir.Path()).size(), 2u);
}

TEST_F(SettingsStoreTest, UnwritableFolderRunsInMemory) {
    // A regular file where a parent folder should be makes creating the folder fail for every
    // user, while permission bits would not stop root.
    testsupport::WriteFile(dir / "blocker", "a file where the folder should be");
    SettingsStore store(dir / "blocker" / "data" / "settings.db");
    EXPECT_TRUE(store.IsInMemory());
    EXPECT_TRUE(store.Path().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, (dir / "blocker" / "data").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept in memory"));
    store.SetInt("a", 9);
    EXPECT_EQ(store.GetInt("a"), 9);
}

TEST_F(SettingsStoreTest, FolderIsCreatedWhenMissing) {
    fs::path nested = dir / "a" / "b" / "settings.db";
    SettingsStore store(nested);
    store.SetInt("a", 1);
    // The in-memory fallback would accept the write as well, so this and the file's existence show
    // that both missing folder levels were created.
    EXPECT_FALSE(store.IsInMemory());
    EXPECT_TRUE(fs::exists(nested));
}
