#pragma once
// The key-value settings store: integers, floats and texts under text keys, kept in one SQLite
// file (table prefs(key TEXT PRIMARY KEY, value), value typed INTEGER, REAL or TEXT).
//
// Every Set/Delete is its own committed transaction by the time it returns, so a returned write
// survives the process being killed; Batch stores several together. Opening never fails: a damaged
// file is moved aside and the store starts empty; a file that cannot be read at all makes the store
// run in memory.
//
// A file that reads but cannot be written (read-only, a full disk, a schema that refuses writes)
// still gives the player what it holds. Writes it refuses are kept: later reads see them, every
// later write (and RetrySave) tries to store them again, all in one transaction, and they land in
// the file once it takes them. The file is never written with values that were not read from it
// or set by the game, so what is stored is never replaced by defaults. All calls come from the
// main thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SettingsStore {
public:
    static constexpr std::string_view FileName = "settings.db";

    enum class ValueType { Int, Float, Text };

    struct Entry {
        std::string key;
        ValueType type = ValueType::Int;
        int64_t intValue = 0;
        double floatValue = 0.0;
        std::string textValue;
    };

    // What a returned write survives. Both survive the process being killed (the commit is in
    // the kernel's hands before the call returns); PowerLoss also survives an OS crash or power
    // cut, at the cost of an fsync per write.
    enum class Durability { ProcessKill, PowerLoss };

    // A store that lives in memory only.
    SettingsStore();
    // Opens or creates `file`, creating its folder when missing.
    explicit SettingsStore(const std::filesystem::path& file,
                           Durability durability = Durability::ProcessKill);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Reads convert what is stored: a real read as an int is truncated toward zero and clamped to
    // 32 bits, a text that spells a number is that number; any other text gives `defaultValue`.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // A whole number the game keeps within [min, max]: one outside is damage, said once per key
    // like an unreadable value, and read as the nearest value inside.
    int GetInt(std::string_view key, int defaultValue, int min, int max) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // Numbers read as text come back in SQLite's decimal form.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Runs `writes` and stores every set and delete it makes together: all of them or, when the
    // file refuses one, none (they are then kept and retried like any refused write). Reads inside
    // see the batch's writes. A batch inside a batch joins the outer one.
    void Batch(const std::function<void()>& writes);

    // False while writes are not reaching the file: some are kept unsaved, the file is read-only,
    // or the store had to fall back to memory. A store made in memory on purpose is saving.
    bool IsSaving() const;
    // Tries once more to store the kept writes (or, for a read-only file, whether it can now be
    // written). Writes retry by themselves; this is for the quiet spells between them.
    void RetrySave();

    // Every stored setting in key order, with the type it is stored as.
    std::vector<Entry> Entries() const;

    bool IsInMemory() const;
    // The database file; empty when in memory.
    const std::filesystem::path& Path() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
