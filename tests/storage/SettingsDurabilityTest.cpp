// A writer process is killed with SIGKILL in the middle of a stream of writes; every write it had
// seen return must be in the file afterwards, and the file must open cleanly. A batch is there
// whole once it has returned, and never in part.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <map>

#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/TestSupport.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;

namespace {

constexpr int OverwrittenSlots = 50;

std::string IntKey(int round, int i) {
    // Appending (rather than "r" + ...) sidesteps a false -Wrestrict alarm in GCC 12.
    std::string key = "r";
    key.append(std::to_string(round)).append("_int_").append(std::to_string(i));
    return key;
}
std::string SlotKey(int slot) {
    return "slot_" + std::to_string(slot);
}

// Child: writes forever (until killed), reporting each step's index once its writes returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int round, int reportFd) {
    engine::logging::SetConsole(false);
    SettingsStore store(file);
    for (int32_t i = 0; i < 10'000'000; ++i) {
        store.SetInt(IntKey(round, i), i * 3);
        store.SetString(SlotKey(i % OverwrittenSlots), std::to_string(round * 10'000'000 + i));
        if (write(reportFd, &i, sizeof i) != sizeof i) break;
    }
    _exit(0);
}

constexpr int BatchSize = 20;

std::string BatchKey(int i) {
    return "batch_" + std::to_string(i);
}

// Child: stores batches forever, each one writing its number under every batch key.
[[noreturn]] void BatchUntilKilled(const std::filesystem::path& file, int reportFd) {
    engine::logging::SetConsole(false);
    SettingsStore store(file);
    for (int32_t n = 0; n < 10'000'000; ++n) {
        store.Batch([&] {
            for (int i = 0; i < BatchSize; ++i)
                store.SetInt(BatchKey(i), n);
        });
        if (write(reportFd, &n, sizeof n) != sizeof n) break;
    }
    _exit(0);
}

// Runs one writer and returns the indices it reported, killing it after `killAfter` reports.
template <typename Writer>
std::vector<int32_t> RunAndKill(int killAfter, Writer writer) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        writer(fds[1]);
    }
    close(fds[1]);
    std::vector<int32_t> reported;
    int32_t index;
    bool isKilled = false;
    while (read(fds[0], &index, sizeof index) == sizeof index) {
        reported.push_back(index);
        if (!isKilled && static_cast<int>(reported.size()) >= killAfter) {
            kill(pid, SIGKILL);
            isKilled = true;  // keep reading: reports already in the pipe were returned writes
        }
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer was not killed";
    return reported;
}

std::string QuickIntegrity(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

}  // namespace

TEST(SettingsDurability, EveryReturnedWriteSurvivesSigkill) {
    testsupport::TempDir dir;
    auto file = dir / "settings.db";
    // Several rounds, so later writers also start from a file whose writer was killed.
    std::map<int, std::vector<int32_t>> reportedByRound;
    const int killPoints[] = {1500, 4000, 2500};
    for (int round = 0; round < 3; ++round)
        reportedByRound[round] = RunAndKill(
            killPoints[round], [&](int reportFd) { WriteUntilKilled(file, round, reportFd); });

    EXPECT_EQ(QuickIntegrity(file), "ok");
    LogCapture log;
    SettingsStore store(file);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    for (const auto& [round, reported] : reportedByRound) {
        ASSERT_GE(reported.size(), static_cast<size_t>(killPoints[round]));
        for (int32_t i : reported) {
            ASSERT_EQ(store.GetInt(IntKey(round, i), -1), i * 3)
                << "round " << round << " step " << i;
        }
    }
    // Each overwritten slot holds the last round's value, at least as new as its last report.
    const std::vector<int32_t>& last = reportedByRound[2];
    for (int slot = 0; slot < OverwrittenSlots; ++slot) {
        int32_t lastReported = -1;
        for (int32_t i : last)
            if (i % OverwrittenSlots == slot) lastReported = i;
        int stored = std::stoi(store.GetString(SlotKey(slot), "-1")) - 2 * 10'000'000;
        EXPECT_GE(stored, lastReported) << "slot " << slot;
        EXPECT_EQ(stored % OverwrittenSlots, slot);
    }
}

TEST(SettingsDurability, AReturnedBatchSurvivesSigkillWhole) {
    testsupport::TempDir dir;
    auto file = dir / "settings.db";
    std::vector<int32_t> reported =
        RunAndKill(300, [&](int reportFd) { BatchUntilKilled(file, reportFd); });
    ASSERT_GE(reported.size(), 300u);

    SettingsStore store(file);
    int stored = store.GetInt(BatchKey(0), -1);
    EXPECT_GE(stored, reported.back());
    for (int i = 1; i < BatchSize; ++i)
        EXPECT_EQ(store.GetInt(BatchKey(i), -1), stored) << "key " << i << " of a torn batch";
}
