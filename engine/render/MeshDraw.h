#pragma once

#include <cstdint>
#include <span>

#include "engine/math/Affine2.h"
#include "engine/math/Color.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/DrawSpace.h"
#include "engine/render/Sprite.h"

namespace engine {

struct MeshVertex {
    Vec2 position;  // local units
    Vec2 uv;        // 0..1 from the picture's top-left
    Color color = kWhite;
};

// Triangles of a picture (radial fills, skinned attachments). Vertices and indices are copied
// when the item is added.
struct MeshDraw {
    Sprite sprite;  // empty: untextured, vertex colours only
    Affine2 transform;
    std::span<const MeshVertex> vertices;
    std::span<const uint16_t> indices;  // three per triangle
    Color color = kWhite;               // multiplies every vertex colour
    DrawSpace space = DrawSpace::World;
    DrawOrder sort;
    int clip = kNoClip;
};

}  // namespace engine
