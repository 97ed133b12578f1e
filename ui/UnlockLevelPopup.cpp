/*
 * A yes/no popup that holds one pending action: Ask stores it, Watch hands it on, Cancel drops it.
 */
#include "ui/UnlockLevelPopup.h"

#include <utility>

#include "engine/scene/Ref.h"
#include "ui/UIWiring.h"

std::string UnlockLevelPopup::Message(int level) {
    return "Watch a video to unlock level " + std::to_string(level) + "?";
}

void UnlockLevelPopup::Awake() {
    BasePopup::Awake();
    engine::Ref<UnlockLevelPopup> self(this);
    OnButtonClick(btnWatch, [self] {
        if (self) self->OnClickWatch();
    });
    OnButtonClick(btnCancel, [self] {
        if (self) self->OnClickCancel();
    });
}

void UnlockLevelPopup::Ask(int level, Callback<> onWatch) {
    watchAction = std::move(onWatch);
    SetText(textMessage, Message(level));
    OnOpen();
}

void UnlockLevelPopup::OnClickWatch() {
    // A press arriving while the popup is not active is ignored, so the action can't run twice.
    // The exchange empties watchAction before OnClose gets the callback, leaving nothing behind
    // for a later opening.
    if (!isActive) return;
    // The video starts once the popup is out of the way.
    OnClose(std::exchange(watchAction, nullptr));
}

void UnlockLevelPopup::OnClickCancel() {
    if (!isActive) return;
    watchAction = nullptr;
    OnClose();
}
