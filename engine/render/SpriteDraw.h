#pragma once

#include "engine/math/Affine2.h"
#include "engine/math/Color.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/DrawSpace.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {

// A textured quad. Its local rectangle is `size` with `pivot` at the local origin, placed by
// `transform`; a negative scale in the transform mirrors the picture. The picture's top row is
// at the quad's visual top in both spaces.
struct SpriteDraw {
    Sprite sprite;           // empty: a solid quad in `color`
    Affine2 transform;       // local -> world units (World) or pixels (Screen)
    Vec2 size{1, 1};         // local units
    Vec2 pivot{0.5f, 0.5f};  // 0..1 from the quad's min corner (bottom-left in World,
                             // top-left in Screen)
    Color color = kWhite;    // multiplies the picture; alpha fades it
    Rect uv{0, 0, 1, 1};     // part of the picture shown, 0..1 from its top-left
    DrawSpace space = DrawSpace::World;
    DrawOrder sort;
    int clip = kNoClip;
};

}  // namespace engine
