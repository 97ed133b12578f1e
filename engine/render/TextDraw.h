#pragma once

#include <string>

#include "engine/math/Affine2.h"
#include "engine/math/Color.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/DrawSpace.h"
#include "engine/render/Font.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// A block of text: lines aligned inside the block, the block placed like a SpriteDraw quad with
// `pivot` at the local origin.
struct TextDraw {
    std::string text;   // UTF-8; '\n' breaks lines
    Font font;          // default: the game's font
    float size = 1.0f;  // em height: world units (World) or pixels (Screen)
    Affine2 transform;
    Vec2 pivot{0.5f, 0.5f};  // of the text block, 0..1 from its min corner
    TextAlign align = TextAlign::Center;
    float wrapWidth = 0.0f;  // break lines between words past this width (same units
                             // as size); 0: only at '\n'
    Color color = kWhite;
    float outlineWidth = 0.0f;  // same units as size; 0: no outline
    Color outlineColor = kBlack;
    DrawSpace space = DrawSpace::World;
    DrawOrder sort;
    int clip = kNoClip;
};

}  // namespace engine
