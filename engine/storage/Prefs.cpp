/*
 * Forwards static calls to whichever store is current at that moment, so a new binding takes
 * effect from the next call.
 */
#include "engine/storage/Prefs.h"

#include "engine/storage/SettingsStore.h"

namespace engine {
namespace {

SettingsStore* bound = nullptr;

SettingsStore& MemoryStore() {
    // Built on first use and kept until exit, so its values outlast a period with another store
    // bound.
    static SettingsStore store;
    return store;
}

}  // namespace

void Prefs::Bind(SettingsStore* store) {
    bound = store;
}

SettingsStore& Prefs::Store() {
    // Nothing is copied between stores: a 5 set before Bind is hidden while a store is bound and
    // reads as 5 again after Bind(nullptr).
    return bound ? *bound : MemoryStore();
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
int Prefs::GetInt(std::string_view key, int defaultValue, int min, int max) {
    // The default is clamped too: 12 with the range 0..10 gives 10. min must not exceed max.
    return Store().GetInt(key, defaultValue, min, max);
}
void Prefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Prefs::DeleteAll() {
    Store().DeleteAll();
}

void Prefs::Batch(const std::function<void()>& writes) {
    // The store is picked once here, but Prefs calls inside `writes` pick it again, so rebinding
    // there would take later writes out of this batch.
    Store().Batch(writes);
}
bool Prefs::IsSaving() {
    return Store().IsSaving();
}
void Prefs::RetrySave() {
    Store().RetrySave();
}

}  // namespace engine
