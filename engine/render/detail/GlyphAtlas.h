#pragma once
// The GPU backend's glyphs, packed in rows in one texture: every text draws from it, so a screen's
// texts (and its solid shapes, which sample its white corner) go out in few calls, and a counter
// that changes every frame rasterises only the digits it has not drawn before. Starts small and
// grows twice; when even the largest is full it starts over.

#include <SDL2/SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine::detail {

class GlyphAtlas {
public:
    explicit GlyphAtlas(SDL_Renderer* renderer);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // A glyph as SDL_ttf renders it alone: a box of the font's height from the line's top, whose
    // left edge is `left` pixels from the pen. Outlined, the box grows by the outline on every
    // side and starts that much further up and left.
    struct Glyph {
        int x = 0;  // in the atlas
        int y = 0;
        int width = 0;  // 0: nothing to draw (a space)
        int height = 0;
        int left = 0;
    };

    // Rasterised and packed on first use; null when the atlas has no room left for it.
    const Glyph* Find(uint64_t fontId, _TTF_Font* face, int sizePx, int outlinePx,
                      uint32_t codepoint);
    // Forgets every glyph, and grows the texture if it may; the caller has drawn what used them.
    void Reset();

    SDL_Texture* Texture() const { return texture; }
    int Width() const { return width; }
    int Height() const { return height; }
    // The texture coordinates of the middle of an opaque white block.
    float WhiteU() const { return 2.0f / static_cast<float>(width); }
    float WhiteV() const { return 2.0f / static_cast<float>(height); }
    size_t Bytes() const { return static_cast<size_t>(width) * height * 4; }

private:
    bool Create(int sizeIndex);
    bool Place(int w, int h, int& x, int& y);

    SDL_Renderer* renderer;
    SDL_Texture* texture = nullptr;
    int size = 0;  // which of the sizes it grows through
    int width = 0;
    int height = 0;
    bool isFull = false;
    int rowX = 0;  // where the next glyph goes in the current row
    int rowY = 0;
    int rowHeight = 0;
    std::unordered_map<uint64_t, Glyph> glyphs;
};

// The code points of UTF-8 text, and the byte offset just past each; a byte that starts no valid
// sequence reads as U+FFFD.
void DecodeUtf8(std::string_view text, std::vector<uint32_t>& out, std::vector<size_t>& ends);

}  // namespace engine::detail
