/*
 * Simulates the start of a social SDK with a timer that Tick advances, then counts app
 * activations, which are ignored until that start has succeeded.
 */
#include "sdk/LocalSocial.h"

#include "engine/log/Log.h"

namespace sdk {

void LocalSocial::Initialize(std::function<void(bool)> onDone,
                             std::function<void(bool)> onVisibilityChanged) {
    onVisibility = std::move(onVisibilityChanged);
    schedule.After(settings.initSeconds, [this, onDone] {
        // Once initialised, the service stays so: a repeated start reports success even when set
        // to fail.
        isInitialized = isInitialized || !settings.isInitFailing;
        engine::LogInfo(isInitialized ? "Social SDK: initialised"
                                      : "Social SDK: initialisation failed (set to fail)");
        if (onDone) onDone(isInitialized);
    });
}

void LocalSocial::ActivateApp() {
    if (!isInitialized) {
        engine::LogWarning("Social SDK: app activation before initialisation; ignored");
        return;
    }
    ++activations;
    engine::LogInfo("Social SDK: app activated");
}

}  // namespace sdk
