#pragma once
// What a Graphic needs to add its items to the frame's UI draw list.

#include "engine/math/Affine2.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Rect.h"

namespace engine {

class DrawList;

struct UIDrawContext {
    DrawList* list = nullptr;
    Affine2 localToScreen;  // the graphic's local canvas units (y up) to screen pixels (y down)
    Rect rect;              // its RectTransform's rect in those local units
    float alpha = 1.0f;     // the CanvasGroups above it, multiplied; 0..1
    DrawOrder sort;         // give every item this order
    int clip = kNoClip;     // and this clip rectangle (a RectMask2D above it)

    // For a screen item laid out over `area` (local units): the transform whose local frame has
    // its origin at the area's top-left corner, y down, so the item uses pivot {0, 0} and the
    // area's size.
    Affine2 TopLeftFrame(const Rect& area) const;
};

}  // namespace engine
