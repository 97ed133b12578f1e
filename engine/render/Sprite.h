#pragma once
// A picture to draw: an SVG file (rasterised at the size it is drawn), a bitmap file (PNG) or
// pixels made at run time (video frames). Copies share one picture. A file that cannot be read
// or decoded logs one line naming it and draws as a checkered placeholder.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector.h"

namespace engine {

namespace detail {
struct SpriteData;
}

class Sprite {
public:
    // No picture: a quad drawn with it is a solid rectangle in the quad's colour.
    Sprite() = default;

    // Loading the same file again gives the same picture while a copy of it is alive.
    static Sprite Load(const std::string& file);
    // `rgba` holds width * height pixels, 4 bytes each, rows top to bottom.
    static Sprite FromPixels(const std::string& name, int width, int height, const uint8_t* rgba);
    // New pixels for a FromPixels sprite, same size; the next draw uploads them.
    void UpdatePixels(const uint8_t* rgba);
    // The same from pixels already in the bitmap's own order (32-bit ARGB words, B G R A bytes
    // on little-endian machines): a plain copy, for pictures that change every frame.
    void UpdateArgbPixels(const uint8_t* argb);

    bool IsEmpty() const { return !data; }
    // Loaded fine (false for an empty sprite and for one drawn as the placeholder).
    bool IsValid() const;
    bool IsSvg() const;
    // Pixels at scale 1 (the SVG's own size); the placeholder's size for a broken file.
    Vec2 NativeSize() const;
    const std::string& Name() const;

    bool operator==(const Sprite& other) const { return data == other.data; }

    // For the renderer.
    detail::SpriteData* Data() const { return data.get(); }

private:
    explicit Sprite(std::shared_ptr<detail::SpriteData> d) : data(std::move(d)) {}
    std::shared_ptr<detail::SpriteData> data;
};

}  // namespace engine
