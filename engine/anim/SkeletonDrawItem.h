#pragma once
// One sprite to draw for a skeleton, in slot order (back to front).

#include <string_view>

#include "engine/math/Affine2.h"
#include "engine/math/Color.h"

namespace engine {

struct SkeletonDrawItem {
    // Resource path of the SVG sprite ("Sprites/Stickman/head"); points into the skeleton data,
    // valid while that data lives.
    std::string_view Sprite;
    // Places the sprite's centre and axes relative to the skeleton root; the sprite spans
    // -Width/2..Width/2 and -Height/2..Height/2 before this transform. A negative determinant
    // means the sprite is mirrored.
    Affine2 Transform;
    float Width = 0.0f;
    float Height = 0.0f;
    // Slot colour with the skeleton's alpha multiplied into A.
    Color Tint;
    int Slot = -1;
};

}  // namespace engine
