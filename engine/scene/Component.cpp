/*
 * Turns calls made on a component into work for its owner and the owner's scene: pose and scene
 * lookups go through the owner, while switching on or off and routines end up in the scene.
 */
#include "engine/scene/Component.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LiveObjects.h"
#include "engine/scene/Scene.h"

namespace engine {

Component::Component() {
    detail::TrackLive(this);
}
Component::~Component() {
    detail::UntrackLive(this);
}

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}
Scene& Component::GetScene() const {
    return owner->GetScene();
}

bool Component::IsActiveAndEnabled() const {
    return isEnabled && owner && owner->ActiveInHierarchy() && !owner->IsPendingDestroy();
}

// On an inactive object only the flag changes; RefreshActive reads it when the object is
// activated.
void Component::SetEnabled(bool enabled) {
    if (enabled == isEnabled) return;
    isEnabled = enabled;
    if (!owner || !owner->ActiveInHierarchy()) return;
    if (enabled) {
        GetScene().EnableComponent(this);
    } else {
        GetScene().DisableComponent(this);
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        LogWarning("A routine was not started because " + owner->Name() + " is inactive");
        // Zero tells the caller that nothing was started.
        return 0;
    }
    return GetScene().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    GetScene().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    GetScene().Routines().StopAll(this);
}

}  // namespace engine
