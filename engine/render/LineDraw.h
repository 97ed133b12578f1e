#pragma once

#include <optional>
#include <span>

#include "engine/math/Affine2.h"
#include "engine/math/Color.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/DrawSpace.h"

namespace engine {

enum class LineJoin { Round, Miter, Bevel };
enum class LineCap { Butt, Round };

// A thick polyline. The points are copied when the item is added, so they may change every
// frame. Width and colour run from the first point to the last along the line's length.
struct LineDraw {
    std::span<const Vec2> points;  // local units, placed by `transform`
    Affine2 transform;
    float width = 0.1f;             // world units (World) or pixels (Screen); the transform's
                                    // scale does not change it
    std::optional<float> endWidth;  // at the last point; default: `width`
    Color color = kWhite;
    std::optional<Color> endColor;  // default: `color`
    LineJoin join = LineJoin::Round;
    LineCap cap = LineCap::Butt;
    bool isLoop = false;  // joins the last point back to the first
    DrawSpace space = DrawSpace::World;
    DrawOrder sort;
    int clip = kNoClip;
};

}  // namespace engine
