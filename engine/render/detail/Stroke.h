#pragma once
// Turns a polyline into triangles that cover each pixel once: segment quads meet at the exact
// inner corner of a turn and the outer wedge is filled by the join, so a translucent line has no
// darker seams. Works in pixels (y down); the renderer colours vertices by `t`.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/LineDraw.h"

namespace engine::detail {

struct StrokeStyle {
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    LineJoin join = LineJoin::Round;
    LineCap cap = LineCap::Butt;
    bool isLoop = false;
    float tolerance = 0.3f;   // largest gap between a round edge and its polygon, pixels
    float miterLimit = 4.0f;  // miter length over half width before a miter turns into a bevel
};

struct StrokeVertex {
    Vec2 position;
    float t = 0.0f;  // 0 at the first point, 1 at the last, by length
};

// Appends to `vertices` and `indices` (three per triangle, into `vertices`).
void TessellateStroke(std::span<const Vec2> points, const StrokeStyle& style,
                      std::vector<StrokeVertex>& vertices, std::vector<int>& indices);

}  // namespace engine::detail
