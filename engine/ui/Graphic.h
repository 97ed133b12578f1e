#pragma once
// Base of every UI component that draws: images, texts, and others (a UI skeleton) that want a
// place in the canvas's draw order. The UI system calls Draw in hierarchy order for each enabled
// graphic on an active object under a canvas, and ray casts the ones that are raycast targets:
// a point hits a graphic when it lies inside its RectTransform's rect (and inside every
// RectMask2D above it), whatever its alpha. One graphic per object. A graphic is an IColored,
// so colour and alpha tweens drive it.

#include "engine/math/Vector.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/tween/IColored.h"
#include "engine/ui/detail/UIParts.h"

namespace engine {

class RectTransform;
struct UIDrawContext;

class Graphic : public Component, public IColored {
public:
    virtual bool IsRaycastTarget() const = 0;
    virtual void SetRaycastTarget(bool isTarget) = 0;

    // Adds this frame's items; `context.alpha` must multiply every colour.
    virtual void Draw(const UIDrawContext& context) = 0;
    // `local` is in the graphic's local units; `rect` is its RectTransform's rect.
    virtual bool HitTest(Vec2 local, const Rect& rect) const { return rect.Contains(local); }

    RectTransform* GetRectTransform() const;

    bool WantsUpdates() const override { return false; }

private:
    detail::UIPartsMarker partsMarker;
};

}  // namespace engine
