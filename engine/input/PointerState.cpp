#include "engine/input/PointerState.h"

namespace engine {

void PointerState::BeginFrame() {
    hasWentDown = false;
    hasWentUp = false;
    isOverUI = false;
}

void PointerState::Press(Vec2 at, int64_t fingerId) {
    if (isHeld) {
        // A repeated press of the owning finger is only a move; any other finger is ignored.
        if (fingerId == activeId) position = at;
        return;
    }
    activeId = fingerId;
    isHeld = true;
    hasWentDown = true;
    position = at;
}

void PointerState::Move(Vec2 at, int64_t fingerId) {
    if (isHeld ? fingerId == activeId : fingerId == MouseId) position = at;
}

void PointerState::Release(Vec2 at, int64_t fingerId) {
    if (!isHeld || fingerId != activeId) return;
    position = at;
    isHeld = false;
    hasWentUp = true;
}

void PointerState::Cancel() {
    if (isHeld) Release(position, activeId);
}

}  // namespace engine
