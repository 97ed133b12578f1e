// A save that reads but cannot be written: the player keeps what it holds, changes are kept and
// read back, and they land in the file, all together, once it takes writes again.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>

#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/Sql.h"
#include "tests/support/TestSupport.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;
namespace fs = std::filesystem;

namespace {

using testsupport::RunSql;

// What another reader finds in the file itself, past anything the store keeps in memory.
std::map<std::string, std::string> FileContents(const fs::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    // Without a WAL, and in a folder where none can be made, the file alone is what is stored.
    std::string name = fs::exists(file.string() + "-wal")
                           ? file.string()
                           : "file:" + file.string() + "?immutable=1";
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM prefs", -1, &stmt,
                               nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

// A player's save: progress level 12, 340 coins.
void WriteSave(const fs::path& file) {
    SettingsStore store(file);
    store.SetInt("CurrentLevelKey", 12);
    store.SetInt("NumberOfCoinKey", 340);
    store.SetString("Name", "kept");
}

const char* RefuseWritesSql =
    "CREATE TRIGGER refuseInsert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END;"
    "CREATE TRIGGER refuseUpdate BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END;"
    "CREATE TRIGGER refuseDelete BEFORE DELETE ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END;";
const char* AllowWritesSql =
    "DROP TRIGGER refuseInsert; DROP TRIGGER refuseUpdate; DROP TRIGGER refuseDelete;";

// Each way a save can read but refuse writes, and how it is made writable again.
struct UnwritableCase {
    const char* name;
    void (*refuse)(const fs::path& file);
    void (*allow)(const fs::path& file);
};

void ChmodFile(const fs::path& file, mode_t mode) {
    ASSERT_EQ(chmod(file.c_str(), mode), 0);
}

// The save and the side files SQLite keeps beside it, as a backup restored read-only would be.
void ChmodSave(const fs::path& file, mode_t mode) {
    for (const char* side : {"", "-wal", "-shm"})
        if (fs::exists(file.string() + side)) ChmodFile(file.string() + side, mode);
}

// The save alone, its WAL copied in, in a folder where no WAL can be made.
void LockFolder(const fs::path& file) {
    RunSql(file, "PRAGMA wal_checkpoint(TRUNCATE)");
    for (const char* side : {"-wal", "-shm"})
        fs::remove(file.string() + side);
    ChmodFile(file.parent_path(), 0555);
}

const UnwritableCase UnwritableCases[] = {
    {"read-only file", [](const fs::path& f) { ChmodSave(f, 0444); },
     [](const fs::path& f) { ChmodSave(f, 0644); }},
    {"read-only folder", LockFolder, [](const fs::path& f) { ChmodFile(f.parent_path(), 0755); }},
    {"schema that refuses writes", [](const fs::path& f) { RunSql(f, RefuseWritesSql); },
     [](const fs::path& f) { RunSql(f, AllowWritesSql); }},
};

class SettingsUnwritableTest : public ::testing::TestWithParam<UnwritableCase> {
protected:
    testsupport::TempDir dir;
    fs::path file = dir / "settings.db";
};

}  // namespace

TEST_P(SettingsUnwritableTest, KeepsWhatItHoldsAndSavesWhenWritableAgain) {
    const UnwritableCase& c = GetParam();
    WriteSave(file);
    std::map<std::string, std::string> saved = FileContents(file);
    c.refuse(file);
    {
        testsupport::HonourFilePermissions asPlayer;
        LogCapture log;
        SettingsStore store(file);
        EXPECT_EQ(store.GetInt("CurrentLevelKey", 1), 12);
        EXPECT_EQ(store.GetInt("NumberOfCoinKey"), 340);

        store.SetInt("NumberOfCoinKey", 390);
        store.SetInt("CurrentLevelKey", 13);
        store.DeleteKey("Name");
        store.SetFloat("Volume", 0.5f);
        EXPECT_FALSE(store.IsSaving());
        EXPECT_EQ(store.GetInt("NumberOfCoinKey"), 390);
        EXPECT_EQ(store.GetString("CurrentLevelKey"), "13");
        EXPECT_FALSE(store.HasKey("Name"));
        EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
        ASSERT_EQ(store.Entries().size(), 3u);
        EXPECT_EQ(store.Entries()[0].key, "CurrentLevelKey");
        EXPECT_EQ(store.Entries()[0].intValue, 13);
        // One line says so; the writes after it do not repeat it.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.name;
        EXPECT_TRUE(log.ContainsText(file.string())) << c.name;
        EXPECT_EQ(FileContents(file), saved) << c.name;

        c.allow(file);
        log.Clear();
        store.RetrySave();
        EXPECT_TRUE(store.IsSaving()) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Info, "saved to " + file.string() + " again"));
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        store.SetInt("NumberOfHintKey", 2);  // and writes go straight to the file again
    }
    EXPECT_EQ(FileContents(file), (std::map<std::string, std::string>{{"CurrentLevelKey", "13"},
                                                                      {"NumberOfCoinKey", "390"},
                                                                      {"NumberOfHintKey", "2"},
                                                                      {"Volume", "0.5"}}));
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsUnwritableTest, ::testing::ValuesIn(UnwritableCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ' || ch == '-') ch = '_';
                             return name;
                         });

TEST(SettingsUnwritable, EachWriteRetriesTheKeptOnes) {
    testsupport::TempDir dir;
    fs::path file = dir / "settings.db";
    WriteSave(file);
    RunSql(file, RefuseWritesSql);
    SettingsStore store(file);
    store.SetInt("NumberOfCoinKey", 390);
    RunSql(file, AllowWritesSql);
    store.SetInt("NumberOfHintKey", 1);
    EXPECT_TRUE(store.IsSaving());
    EXPECT_EQ(FileContents(file).at("NumberOfCoinKey"), "390");
    EXPECT_EQ(FileContents(file).at("NumberOfHintKey"), "1");
}

TEST(SettingsUnwritable, UnsavedDeleteAllHidesTheFileUntilItLands) {
    testsupport::TempDir dir;
    fs::path file = dir / "settings.db";
    WriteSave(file);
    RunSql(file, RefuseWritesSql);
    SettingsStore store(file);
    store.DeleteAll();
    store.SetInt("NumberOfCoinKey", 5);
    EXPECT_FALSE(store.HasKey("CurrentLevelKey"));
    ASSERT_EQ(store.Entries().size(), 1u);
    RunSql(file, AllowWritesSql);
    store.RetrySave();
    EXPECT_EQ(FileContents(file), (std::map<std::string, std::string>{{"NumberOfCoinKey", "5"}}));
}

TEST(SettingsUnwritable, UnreadableFileRunsInMemoryAndSaysItIsNotSaving) {
    testsupport::TempDir dir;
    fs::path file = dir / "settings.db";
    WriteSave(file);
    ChmodFile(file, 0);
    {
        testsupport::HonourFilePermissions asPlayer;
        LogCapture log;
        SettingsStore store(file);
        EXPECT_TRUE(store.IsInMemory());
        EXPECT_FALSE(store.IsSaving());
        EXPECT_TRUE(log.ContainsText("will not be saved"));
    }
    ChmodFile(file, 0644);
    // Nothing the memory store saw was ever written over the save.
    EXPECT_EQ(FileContents(file).at("NumberOfCoinKey"), "340");
    EXPECT_TRUE(SettingsStore().IsSaving());  // in memory on purpose
}

// Batches: stored together or not at all.

TEST(SettingsBatch, IsStoredAsOneTransaction) {
    testsupport::TempDir dir;
    fs::path file = dir / "settings.db";
    SettingsStore store(file);
    store.Batch([&] {
        store.SetInt("CurrentLevelKey", 8);
        store.Batch([&] { store.SetInt("NumberOfCoinKey", 50); });
        // The inner batch joined this one: nothing is in the file yet, but reads see it all.
        EXPECT_TRUE(FileContents(file).empty());
        EXPECT_EQ(store.GetInt("NumberOfCoinKey"), 50);
        store.DeleteKey("UsedHint_7");
    });
    EXPECT_EQ(FileContents(file), (std::map<std::string, std::string>{{"CurrentLevelKey", "8"},
                                                                      {"NumberOfCoinKey", "50"}}));
    EXPECT_TRUE(store.IsSaving());
}

TEST(SettingsBatch, OneRefusedWriteStoresNoneOfIt) {
    testsupport::TempDir dir;
    fs::path file = dir / "settings.db";
    WriteSave(file);
    RunSql(file,
           "CREATE TRIGGER refuseCoins BEFORE UPDATE ON prefs WHEN NEW.key = 'NumberOfCoinKey' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    std::map<std::string, std::string> saved = FileContents(file);
    LogCapture log;
    SettingsStore store(file);
    store.Batch([&] {
        store.SetInt("CurrentLevelKey", 13);
        store.SetInt("NumberOfCoinKey", 390);
        store.DeleteKey("UsedHint_12");
    });
    EXPECT_EQ(FileContents(file), saved);
    EXPECT_FALSE(store.IsSaving());
    EXPECT_EQ(store.GetInt("CurrentLevelKey"), 13);
    EXPECT_EQ(store.GetInt("NumberOfCoinKey"), 390);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused"));
}

// A full disk, made by a file size limit in a child process: a batch that does not fit is kept
// whole in memory and none of it is in the file; once there is room, all of it lands.
namespace {

struct FullDiskCase {
    const char* name;
    bool isRoomMadeBeforeExit;
};

class SettingsFullDiskTest : public ::testing::TestWithParam<FullDiskCase> {};

constexpr int BatchKeys = 100;

std::string BigKey(int i) {
    return "big_" + std::to_string(i);
}

// Child: fills the disk with one batch, checks what it reads, then maybe frees room.
[[noreturn]] void WriteOnFullDisk(const fs::path& file, bool isRoomMade) {
    engine::logging::SetConsole(false);
    SettingsStore store(file);
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead of killing us
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    rlimit full = limit;
    full.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &full);
    store.Batch([&] {
        store.SetInt("CurrentLevelKey", 13);
        for (int i = 0; i < BatchKeys; ++i)
            store.SetString(BigKey(i), std::string(2000, static_cast<char>('a' + i % 26)));
    });
    bool isKeptInMemory = !store.IsSaving() && store.GetInt("CurrentLevelKey") == 13 &&
                          store.GetString(BigKey(BatchKeys - 1)).size() == 2000;
    if (isRoomMade) {
        setrlimit(RLIMIT_FSIZE, &limit);
        store.SetInt("NumberOfCoinKey", 390);
        if (!store.IsSaving()) _exit(2);
    }
    _exit(isKeptInMemory ? 0 : 1);  // no clean close: the file holds only what was committed
}

}  // namespace

TEST_P(SettingsFullDiskTest, ABatchIsStoredWholeOrNotAtAll) {
    const FullDiskCase& c = GetParam();
    testsupport::TempDir dir;
    fs::path file = dir / "settings.db";
    WriteSave(file);
    pid_t pid = fork();
    if (pid == 0) WriteOnFullDisk(file, c.isRoomMadeBeforeExit);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << c.name;
    EXPECT_EQ(WEXITSTATUS(status), 0) << c.name << ": 1 = batch not kept, 2 = not saved later";

    std::map<std::string, std::string> stored = FileContents(file);
    if (c.isRoomMadeBeforeExit) {
        EXPECT_EQ(stored.size(), 3u + BatchKeys) << c.name;
        EXPECT_EQ(stored["CurrentLevelKey"], "13");
        EXPECT_EQ(stored["NumberOfCoinKey"], "390");
    } else {
        EXPECT_EQ(stored,
                  (std::map<std::string, std::string>{
                      {"CurrentLevelKey", "12"}, {"Name", "kept"}, {"NumberOfCoinKey", "340"}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsFullDiskTest,
                         ::testing::Values(FullDiskCase{"disk stays full", false},
                                           FullDiskCase{"room made", true}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });
