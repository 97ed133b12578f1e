// The settings store's set and get against the same statements run on bare SQLite (same file
// settings: WAL, synchronous=NORMAL, kept prepared statements). Prints ns per operation, then the
// store's round trip over the bare one as the ratio.

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <unistd.h>
#include "bench/BenchRecorder.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/SettingsStore.h"

namespace fs = std::filesystem;
using engine::SettingsStore;

namespace {

// The directory is made on the first call and its path kept for the process. The pid in its name
// keeps concurrent runs apart, and remove_all clears what an earlier process with the same pid may
// have left.
const fs::path& BenchDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("bench_store-" + std::to_string(getpid()));
        fs::remove_all(d);
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

// Built once and kept until the program exits, so no benchmark builds key strings in its timed
// loop and pointers into them stay valid.
const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int i = 0; i < 64; ++i)
            k.push_back("NumberOfKey_" + std::to_string(i));
        return k;
    }();
    return keys;
}

// Google Benchmark may call a benchmark function several times while it settles the iteration
// count, so each call has to start from an empty database. The -wal and -shm files go too, as
// SQLite keeps them beside the main file. Call it only while no connection has that file open.
fs::path FreshFile(const char* name) {
    fs::path file = BenchDir() / name;
    for (const char* side : {"", "-wal", "-shm"})
        fs::remove(file.string() + side);
    return file;
}

void StoreSetInt(benchmark::State& state) {
    SettingsStore store(FreshFile("set.db"));
    const auto& keys = Keys();
    int i = 0;
    for (auto _ : state) {
        // The first 64 iterations add the keys and later ones overwrite them with a new value: at
        // i = 64 the first key goes from 0 to 64.
        store.SetInt(keys[static_cast<size_t>(i) % keys.size()], i);
        ++i;
    }
}

void StoreGetInt(benchmark::State& state) {
    SettingsStore store(FreshFile("get.db"));
    const auto& keys = Keys();
    // Every key is stored before timing starts, so each timed get finds a value.
    for (size_t k = 0; k < keys.size(); ++k)
        store.SetInt(keys[k], static_cast<int>(k));
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.GetInt(keys[i++ % keys.size()]));
}

void StoreRoundTrip(benchmark::State& state, SettingsStore::Durability durability) {
    SettingsStore store(FreshFile("roundtrip.db"), durability);
    const auto& keys = Keys();
    int i = 0;
    for (auto _ : state) {
        const std::string& key = keys[static_cast<size_t>(i) % keys.size()];
        store.SetInt(key, i);
        benchmark::DoNotOptimize(store.GetInt(key));
        ++i;
    }
}

void StoreRoundTripKill(benchmark::State& state) {
    StoreRoundTrip(state, SettingsStore::Durability::ProcessKill);
}
void StoreRoundTripPowerLoss(benchmark::State& state) {
    StoreRoundTrip(state, SettingsStore::Durability::PowerLoss);
}

void SqliteRoundTrip(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(FreshFile("bare.db").c_str(), &db);
    // The value column has no declared type, so SQLite keeps the bound integer as it is.
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &set, nullptr);
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &get, nullptr);
    const auto& keys = Keys();
    int i = 0;
    for (auto _ : state) {
        const std::string& key = keys[static_cast<size_t>(i) % keys.size()];
        // SQLITE_STATIC makes SQLite use the key's bytes in place without a copy, which holds
        // because Keys() outlives the statement.
        sqlite3_bind_text(set, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(set, 2, i);
        sqlite3_step(set);
        sqlite3_reset(set);
        sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (sqlite3_step(get) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int(get, 0));
        // After a returned row the select is still active, and binding to it again would fail
        // until it is reset.
        sqlite3_reset(get);
        ++i;
    }
    // Statements go before the connection, since sqlite3_close refuses to close while any are
    // left.
    sqlite3_finalize(set);
    sqlite3_finalize(get);
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(StoreSetInt)->Unit(benchmark::kNanosecond);
BENCHMARK(StoreGetInt)->Unit(benchmark::kNanosecond);
BENCHMARK(StoreRoundTripKill)->Unit(benchmark::kNanosecond);
BENCHMARK(SqliteRoundTrip)->Unit(benchmark::kNanosecond);
// The fixed count becomes part of the reported name, so main looks it up with the suffix
// /iterations:300; change both together.
BENCHMARK(StoreRoundTripPowerLoss)->Unit(benchmark::kNanosecond)->Iterations(300);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BenchRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    fs::remove_all(BenchDir());

    double store = recorder.Get("StoreRoundTripKill");
    double bare = recorder.Get("SqliteRoundTrip");
    std::printf("store_set_int_ns: %.0f\n", recorder.Get("StoreSetInt"));
    std::printf("store_get_int_ns: %.0f\n", recorder.Get("StoreGetInt"));
    std::printf("store_set_get_ns: %.0f\n", store);
    std::printf("sqlite_set_get_ns: %.0f\n", bare);
    std::printf("store_set_get_power_loss_safe_ns: %.0f\n",
                recorder.Get("StoreRoundTripPowerLoss/iterations:300"));
    // With 3000 ns for the store and 2000 ns for bare SQLite this prints 1.50; a bare time of zero
    // prints 0.00 instead of dividing.
    std::printf("ratio: %.2f\n", bare > 0 ? store / bare : 0.0);
    return 0;
}
