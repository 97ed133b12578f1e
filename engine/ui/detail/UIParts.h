#pragma once
// The UI components of one object as the UI system's frame walk needs them, remembered by its
// RectTransform. Every such component bumps the epoch when it is made and when it is freed, so
// the parts are looked up again only after the set of UI components changed somewhere.

#include <cstdint>

namespace engine {
class Canvas;
class CanvasGroup;
class Graphic;
class RectMask2D;
}  // namespace engine

namespace engine::detail {

inline uint64_t& UIPartsEpoch() {
    static uint64_t epoch = 1;
    return epoch;
}

// A member of each UI component kind the walk looks for.
struct UIPartsMarker {
    UIPartsMarker() { ++UIPartsEpoch(); }
    UIPartsMarker(const UIPartsMarker&) : UIPartsMarker() {}
    UIPartsMarker& operator=(const UIPartsMarker&) = default;
    ~UIPartsMarker() { ++UIPartsEpoch(); }
};

struct UIParts {
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr;
    Canvas* canvas = nullptr;
    uint64_t epoch = 0;
};

}  // namespace engine::detail
