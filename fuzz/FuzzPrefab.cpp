// Prefab and level assets: any text is refused with a line naming the file and field, or loads.

#include "engine/assets/Prefab.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/scenerender/RenderRegistration.h"
#include "engine/ui/UIRegistration.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool isRegistered = [] {
        fuzz::QuietLog();
        engine::RegisterPhysicsComponents();
        engine::RegisterRenderComponents();
        engine::RegisterUIComponents();
        return true;
    }();
    (void)isRegistered;
    engine::Prefab::Parse("Fuzz/Prefab", fuzz::Text(data, size));
    return 0;
}
