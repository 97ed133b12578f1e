#pragma once
// The rectangle of a UI object inside its parent's rectangle, in canvas units (y up):
//
//   anchor rect = parent rect spanned from anchorMin to anchorMax (0..1 of the parent)
//   size        = anchor rect size + sizeDelta
//   local pos   = the point of the anchor rect at the pivot fraction + anchoredPosition
//
// The local position is written to the object's Transform, whose rotation and scale apply as
// for any object, so a child rect sits in its parent's (rotated, scaled) rect. The rect's own
// origin is its pivot. A local position written to the Transform directly (a tween, a script)
// is taken over as the new anchored position at the next layout, so both ways of moving an
// object work. Under a parent without a RectTransform the anchors meet at the parent's origin.

#include "engine/math/Affine2.h"
#include "engine/math/Vector.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/detail/UIParts.h"

namespace engine {

class Canvas;

namespace detail {
struct UIRegistration;
}

struct RectTransformDef {
    Vec2 anchorMin{0.5f, 0.5f};  // 0..1 of the parent rect from its bottom-left corner
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};          // 0..1 of this rect from its bottom-left corner
    Vec2 sizeDelta{100.0f, 100.0f};  // canvas units added to the anchor rect's size
    Vec2 anchoredPosition;           // canvas units from the anchor reference point
};

class RectTransform final : public Component {
public:
    explicit RectTransform(RectTransformDef def = {});

    Vec2 AnchorMin() const { return def.anchorMin; }
    Vec2 AnchorMax() const { return def.anchorMax; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return def.pivot; }
    // Keeps the anchored position, so the rect moves around its new pivot.
    void SetPivot(Vec2 pivot);
    Vec2 SizeDelta() const { return def.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // Canvas units under the current anchors and parent.
    Vec2 Size() const;
    // Sets sizeDelta so that Size() becomes `size`.
    void SetSize(Vec2 size);
    // Local rectangle: canvas units, origin at the pivot, y up; x, y is the bottom-left corner.
    Rect GetRect() const;

    // The parent object's RectTransform, null under a plain object or at the top.
    RectTransform* ParentRect() const;
    // The topmost canvas above (or on) this object; null when not under one.
    Canvas* RootCanvas() const;

    // This object's local units to screen pixels (y down), as of the canvas's last layout.
    Affine2 LocalToScreen() const;
    Vec2 ScreenToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 (&corners)[4]) const;
    void GetScreenCorners(Vec2 (&corners)[4]) const;
    // Bounding box on screen in pixels; x, y is the top-left corner.
    Rect ScreenRect() const;
    Vec2 ScreenCenter() const;
    // Bounding box in the root canvas, canvas units from its bottom-left corner.
    Rect CanvasRect() const;

    // Writes the local position the rect asks for to the Transform, first taking over a
    // position set on the Transform since the last layout. The UI system calls it each frame,
    // parents first; the setters call it for this object.
    void ApplyLayout();
    // The UI system's frame layout, parents first: the same with the parent's rect as laid out
    // this frame, so nothing up the tree is looked up again.
    void LayOut(const Rect& parentRect);
    // The rect as of the last layout.
    const Rect& LaidOutRect() const { return laidOutRect; }
    // The UI components on this object, for the UI system's walk.
    const detail::UIParts& Parts() const;

    void Awake() override { ApplyLayout(); }
    bool WantsUpdates() const override { return false; }

private:
    friend class Canvas;
    friend struct detail::UIRegistration;

    bool IsDrivenByCanvas() const;
    Vec2 AnchorReference() const;
    void AdoptTransform();
    void Write(Vec2 reference, Vec2 size);

    RectTransformDef def;
    Canvas* drivingCanvas = nullptr;  // a root canvas on this object sets the size
    Vec2 drivenSize;
    Vec2 writtenPosition;
    Vec2 writtenReference;
    bool hasWritten = false;
    Rect laidOutRect;
    mutable detail::UIParts parts;
    detail::UIPartsMarker partsMarker;
};

}  // namespace engine
