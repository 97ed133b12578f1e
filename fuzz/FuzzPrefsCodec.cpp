// Stored booleans and integer arrays, as a damaged save may hold them.

#include "core/PrefsCodec.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SettingsStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::SettingsStore* store = [] {
        fuzz::QuietLog();
        auto* memory = new engine::SettingsStore();
        engine::Prefs::Bind(memory);
        return memory;
    }();
    store->SetString("k", fuzz::Text(data, size));
    PrefsCodec::GetIntArray("k");
    PrefsCodec::GetBool("k");
    return 0;
}
