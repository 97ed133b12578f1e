#pragma once
// The settings store as game code sees it: static calls on the store bound at start-up. Until a
// store is bound (and in unit tests of game code) they use a private in-memory store.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore;

class Prefs {
public:
    // Not owned; must outlive its binding. nullptr goes back to the in-memory store.
    static void Bind(SettingsStore* store);
    static SettingsStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static int GetInt(std::string_view key, int defaultValue, int min, int max);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Stores every write `writes` makes together, or none of them (see SettingsStore::Batch).
    static void Batch(const std::function<void()>& writes);
    // False while writes are not reaching the save file (see SettingsStore::IsSaving).
    static bool IsSaving();
    static void RetrySave();
};

}  // namespace engine
