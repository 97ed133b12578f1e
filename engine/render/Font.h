#pragma once
// A TrueType font file. The default font is the game's rounded font from the system's font
// folder, with DejaVu Sans as the fallback. Sizes are in pixels (the em height).

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

namespace detail {
struct FontData;
}

class Font {
public:
    // The default font.
    Font() = default;
    // A file that cannot be opened logs one line naming it and falls back to the default font.
    static Font Load(const std::string& file);
    static Font Default();

    bool IsValid() const;
    const std::string& Name() const;
    // Pixel size of `text` laid out at `sizePx`: lines break at '\n' and, when wrapWidth > 0,
    // between words so that no line is wider than wrapWidth pixels (a longer word keeps its line).
    Vec2 Measure(std::string_view text, float sizePx, float wrapWidth = 0) const;

    bool operator==(const Font& other) const { return Data() == other.Data(); }

    // For the renderer.
    detail::FontData* Data() const;

private:
    explicit Font(std::shared_ptr<detail::FontData> d) : data(std::move(d)) {}
    std::shared_ptr<detail::FontData> data;
};

}  // namespace engine
