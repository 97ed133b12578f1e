#pragma once
// What an orthographic camera sees: a world point at the centre of the screen and the half
// height of the view in world units. The world has y up; the screen has its origin at the
// top-left pixel corner and y down. The Camera component wraps this.

#include "engine/math/Affine2.h"
#include "engine/math/Vector.h"
#include "engine/render/Rect.h"

namespace engine {

struct CameraView {
    Vec2 position;               // world point shown at the screen centre
    float orthographicSize = 5;  // half the visible height, world units (> 0)
    Vec2 screenSize{540, 960};   // pixels
};

// Pixels per world unit (the same horizontally and vertically).
float PixelsPerUnit(const CameraView& camera);
// Screen pixels per world unit and back; both exact inverses of each other.
Vec2 WorldToScreen(const CameraView& camera, Vec2 world);
Vec2 ScreenToWorld(const CameraView& camera, Vec2 screen);
// The same mapping as a matrix (it flips y, so its determinant is negative).
Affine2 WorldToScreenMatrix(const CameraView& camera);
// The world rectangle the screen shows; x, y is its bottom-left corner.
Rect VisibleWorldRect(const CameraView& camera);

}  // namespace engine
