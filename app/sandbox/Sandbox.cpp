/*
 * Supplies the sandbox's host hooks, with only the start callback filled in.
 */
#include "app/sandbox/Sandbox.h"

#include "app/sandbox/DemoLamp.h"
#include "app/sandbox/DemoSpawner.h"
#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"

namespace Sandbox {

engine::GameHooks Hooks() {
    engine::GameHooks hooks;
    hooks.start = [](engine::App& app) {
        // Both types are registered before the prefab that uses them is instantiated; a failed
        // build is only logged.
        DemoLamp::Register();
        DemoSpawner::Register();
        if (!engine::Prefab::Instantiate(engine::Prefab::Load("Demo/Sandbox"), app.GetScene()))
            engine::LogError("The sandbox scene could not be built");
    };
    return hooks;
}

}  // namespace Sandbox
