/*
 * Shows two marker objects on touch, moves them with the finger and hides them on release, the
 * slash after a delay. `hideSlash` holds the pending hide, and 0 means none.
 */
#include "gameplay/EffectAction.h"

#include "core/TaskUtil.h"
#include "engine/scene/GameObject.h"

void EffectAction::PlaceMarkers(engine::Vec2 pos) {
    engine::Vec3 at{pos.x, pos.y, 0.0f};
    if (slash) slash->GetTransform().SetPosition(at);
    if (circles) circles->GetTransform().SetPosition(at);
}

void EffectAction::Down(engine::Vec2 pos) {
    // A new touch inside the linger time keeps its slash.
    if (hideSlash) StopRoutine(hideSlash);
    hideSlash = 0;
    PlaceMarkers(pos);
    if (slash) slash->SetActive(true);
    if (circles) circles->SetActive(true);
}

void EffectAction::Drag(engine::Vec2 pos) {
    PlaceMarkers(pos);
}

void EffectAction::Up() {
    if (circles) circles->SetActive(false);
    if (!slash) return;
    engine::Ref<engine::GameObject> target(slash);
    hideSlash = TaskUtil::Delay(
        this,
        [this, target] {
            // Cleared so that a later Down does not stop a routine that has already finished.
            hideSlash = 0;
            if (target) target->SetActive(false);
        },
        kSlashLinger);
    // An id of 0 means no delay is pending, so the slash is hidden at once.
    if (!hideSlash) slash->SetActive(false);
}
