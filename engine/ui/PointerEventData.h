#pragma once

#include "engine/math/Vector.h"

namespace engine {

// One step of the primary pointer as the UI sees it; positions in screen pixels, y down.
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;  // where the pointer went down
    Vec2 delta;          // since the previous event of this press
    bool isDragging = false;
};

}  // namespace engine
