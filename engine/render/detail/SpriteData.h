#pragma once
// The shared state behind a Sprite. SVG text is kept so the renderer can rasterise it again
// at other sizes; bitmaps keep their decoded surface for upload.

#include <cstdint>
#include <string>

#include "engine/math/Vector.h"

struct SDL_Surface;

namespace engine::detail {

enum class SpriteKind { Svg, Bitmap, Broken };

// The size a broken picture's placeholder reports, pixels.
constexpr float kPlaceholderSize = 64.0f;

struct SpriteData {
    SpriteData() = default;
    SpriteData(const SpriteData&) = delete;
    SpriteData& operator=(const SpriteData&) = delete;
    ~SpriteData();

    uint64_t id = 0;  // unique for the life of the process
    std::string name;
    SpriteKind kind = SpriteKind::Broken;
    std::string svgText;
    SDL_Surface* bitmap = nullptr;  // ARGB8888
    uint64_t version = 0;           // bumped when the bitmap's pixels change
    Vec2 nativeSize{kPlaceholderSize, kPlaceholderSize};
    bool hasLoggedDrawError = false;
};

}  // namespace engine::detail
