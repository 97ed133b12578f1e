#pragma once

#include "engine/math/Affine2.h"
#include "engine/math/Color.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/DrawSpace.h"

namespace engine {

enum class ShapeKind { Rect, RoundedRect, Circle };

// A filled rectangle, rounded rectangle or circle (an ellipse filling `size`), placed like a
// SpriteDraw quad.
struct ShapeDraw {
    ShapeKind kind = ShapeKind::Rect;
    Affine2 transform;
    Vec2 size{1, 1};  // local units
    Vec2 pivot{0.5f, 0.5f};
    float cornerRadius = 0.0f;  // RoundedRect, local units (clamped to half the shorter side)
    Color color = kWhite;
    DrawSpace space = DrawSpace::World;
    DrawOrder sort;
    int clip = kNoClip;

    static ShapeDraw Circle(Vec2 center, float radius, Color color,
                            DrawSpace space = DrawSpace::World) {
        return {.kind = ShapeKind::Circle,
                .transform = Affine2{1, 0, 0, 1, center.x, center.y},
                .size = {radius * 2, radius * 2},
                .color = color,
                .space = space};
    }
};

}  // namespace engine
