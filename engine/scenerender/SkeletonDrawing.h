#pragma once
// Draws a posed skeleton's slots as sprites: in the world (SkeletonAnimation) and on screen (the
// UI's skeleton widget). The skeleton's world transforms must be up to date.

#include "engine/math/Affine2.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/DrawSpace.h"
#include "engine/render/Rect.h"

namespace engine {

class DrawList;
class Skeleton;

// Where a skeleton goes on screen: its root at a point of a rectangle, at a fixed scale.
struct SkeletonScreenPlacement {
    Rect rect;                     // screen pixels, x, y at the top-left
    Vec2 pivot{0.5f, 0.5f};        // the root's place in rect, 0..1 from its top-left
    float pixelsPerUnit = 100.0f;  // screen pixels per skeleton unit
    Color color = kWhite;          // multiplies every slot (a canvas group's alpha)
    DrawOrder sort;
    int clip = kNoClip;
};

// One sprite per slot that shows one, back to front, each slot's colour (skeleton alpha
// included) times `color`. `toTarget` takes skeleton units (y up) to world units or, for
// Screen, to pixels (y down).
void AppendSkeletonToDrawList(DrawList& list, const Skeleton& skeleton, const Affine2& toTarget,
                              DrawSpace space, DrawOrder sort, Color color = kWhite,
                              int clip = kNoClip);
void AppendSkeletonToDrawList(DrawList& list, const Skeleton& skeleton,
                              const SkeletonScreenPlacement& placement);

}  // namespace engine
