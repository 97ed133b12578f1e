#pragma once
// The root of a UI tree, drawn over the world in screen space. Each frame the scene's UISystem
// sizes it to the screen (through a CanvasScaler on the same object, else one pixel per unit)
// and places its object so that what is under it has sensible world positions:
//
//   ScreenSpaceOverlay   world units are screen pixels with y up, origin at the bottom-left
//   ScreenSpaceCamera    world units are the game camera's (UISystem::SetWorldCamera), so UI
//                        and world objects can be compared and moved between
//
// Either way the canvas draws on top of the world, over the whole screen. A root canvas owns
// its object's transform: keep it a root object. A canvas under another canvas is only a
// sorting group: with isSortingOverridden its sortingOrder applies to everything below it.
//
// Canvases draw and take the pointer by sortingOrder (higher on top); within one canvas later
// siblings are on top of earlier ones; root canvases of equal order by the order they were
// switched on.

#include <cstdint>

#include "engine/math/Affine2.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/detail/UIParts.h"

namespace engine {

class UISystem;
struct CameraView;

namespace detail {
struct UIRegistration;
}

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

struct CanvasDef {
    int sortingOrder = 0;
    bool isSortingOverridden = false;  // nested canvases only; a root canvas always sorts
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
};

class Canvas final : public Component {
public:
    explicit Canvas(CanvasDef def = {});

    int SortingOrder() const { return def.sortingOrder; }
    void SetSortingOrder(int order) { def.sortingOrder = order; }
    bool IsSortingOverridden() const { return def.isSortingOverridden; }
    void SetSortingOverridden(bool overridden) { def.isSortingOverridden = overridden; }
    CanvasRenderMode RenderMode() const { return def.renderMode; }
    void SetRenderMode(CanvasRenderMode mode) { def.renderMode = mode; }

    // No canvas above it.
    bool IsRootCanvas() const;
    // The topmost canvas at or above this one.
    Canvas* RootCanvas();
    // The order its subtree sorts by: its own when root or overridden, else its parent canvas's.
    int EffectiveSortingOrder() const;

    // As of the last layout (the UI system's screen size when it was switched on).
    float ScaleFactor() const { return scaleFactor; }  // pixels per canvas unit
    Vec2 Size() const { return size; }                 // canvas units
    Vec2 ScreenSize() const { return screenSize; }     // pixels
    // World units of this canvas's tree to screen pixels (y down), and back.
    const Affine2& WorldToScreen() const { return worldToScreen; }
    Vec2 ScreenToWorld(Vec2 screen) const;

    // Sizes and places the canvas for a screen; the UI system calls it every frame. `camera`
    // is needed by ScreenSpaceCamera (without one it is laid out as an overlay).
    void Place(Vec2 screen, const CameraView* camera);

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    // Switch-on order, for the UI system's sorting of equal orders.
    uint64_t EnableSequence() const { return enableSequence; }

private:
    friend struct detail::UIRegistration;
    friend class UISystem;

    CanvasDef def;
    float scaleFactor = 1.0f;
    Vec2 size{1080.0f, 1920.0f};
    Vec2 screenSize{1080.0f, 1920.0f};
    Affine2 worldToScreen{1, 0, 0, -1, 0, 1920.0f};
    uint64_t enableSequence = 0;
    UISystem* system = nullptr;  // while listed
    detail::UIPartsMarker partsMarker;
};

}  // namespace engine
