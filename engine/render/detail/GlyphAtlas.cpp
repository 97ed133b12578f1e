/*
 * Packs rasterised glyphs into one texture and splits UTF-8 text into the code points that key
 * them. Find returns a cached glyph or renders it, asks Place for a spot in the current row and
 * uploads it there. When Place finds no room, isFull turns away new glyphs until Reset, which
 * moves to the next size or repacks the largest. Create and Reset clear the glyph map, so pointers
 * from Find and coordinates taken from them must be dropped at that point.
 */
#include "engine/render/detail/GlyphAtlas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/log/Log.h"

namespace engine::detail {
namespace {

// Each size twice the last, wider first: a tall screen's UI fills the first with its sizes and
// rarely the second, and the largest is where it starts over.
constexpr int kSizes[][2] = {{1024, 1024}, {2048, 1024}, {2048, 2048}};
constexpr int kSizeCount = static_cast<int>(std::size(kSizes));
// Wide enough that linear filtering at the block's middle, texel 2 on each axis, reads white
// texels alone.
constexpr int kWhiteSide = 4;
constexpr int kPad = 1;  // transparent texels around each glyph, so filtering takes no neighbour
constexpr Uint32 kClearTexel = 0x00FFFFFFu;  // transparent white: edges blend to white, not black

// Expects 32-bit pixels with alpha in the top byte. Rows are stepped by pitch, which may exceed
// the width.
bool HasInk(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0) return true;
    }
    return false;
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer) : renderer(renderer) {
    Create(0);
}

GlyphAtlas::~GlyphAtlas() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
}

// On failure the texture stays null and the map empty, so Find returns null; width and height are
// set first and keep WhiteU and WhiteV finite.
bool GlyphAtlas::Create(int sizeIndex) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    glyphs.clear();
    isFull = false;
    size = sizeIndex;
    width = kSizes[size][0];
    height = kSizes[size][1];
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width,
                                height);
    if (texture == nullptr) {
        LogError(std::string("Could not make the text texture: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    std::vector<Uint32> clear(static_cast<size_t>(width) * height, kClearTexel);
    for (int y = 0; y < kWhiteSide; ++y)
        std::fill_n(clear.begin() + static_cast<ptrdiff_t>(y) * width, kWhiteSide, 0xFFFFFFFFu);
    SDL_UpdateTexture(texture, nullptr, clear.data(), width * 4);
    // Packing starts at x = 5, one clear texel past the white block, and the row is at least 5
    // high, so the next row clears it too.
    rowX = kWhiteSide + kPad;
    rowY = 0;
    rowHeight = kWhiteSide + kPad;
    return true;
}

void GlyphAtlas::Reset() {
    if (size + 1 < kSizeCount) {
        Create(size + 1);
        return;
    }
    // At the largest size the texture and its white block are kept; old texels are overwritten as
    // new glyphs are placed.
    glyphs.clear();
    isFull = false;
    rowX = kWhiteSide + kPad;
    rowY = 0;
    rowHeight = kWhiteSide + kPad;
}

// Fills rows left to right, each as high as its tallest glyph. In a 1024-wide atlas with rowX at
// 1000, a box 30 wide starts a new row at x = 0, rowHeight further down.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w > width || h > height) return false;
    if (rowX + w > width) {
        rowY += rowHeight;
        rowX = 0;
        rowHeight = 0;
    }
    if (rowY + h > height) return false;
    x = rowX;
    y = rowY;
    rowX += w;
    rowHeight = std::max(rowHeight, h);
    return true;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(uint64_t fontId, TTF_Font* face, int sizePx,
                                          int outlinePx, uint32_t codepoint) {
    // The fields do not overlap: a code point takes 21 bits, the outline 7 from bit 22, the size
    // 10 from bit 29, and the font id starts at bit 40.
    const uint64_t key = (fontId << 40) ^ (static_cast<uint64_t>(sizePx) << 29) ^
                         (static_cast<uint64_t>(outlinePx) << 22) ^ codepoint;
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return &it->second;
    if (texture == nullptr || isFull || face == nullptr) return nullptr;

    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // The rendered box starts at the pen, or at minX when the glyph reaches left of it: minX -2
    // with outline 3 gives left -5.
    if (TTF_GlyphMetrics32(face, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
        glyph.left = std::min(0, minX) - outlinePx;
    // The outline is a setting of the shared face, so it is put back to 0 right after rendering.
    if (outlinePx > 0) TTF_SetFontOutline(face, outlinePx);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, codepoint, {255, 255, 255, 255});
    if (outlinePx > 0) TTF_SetFontOutline(face, 0);
    SDL_Surface* argb = rendered;
    if (rendered != nullptr && rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
    }
    if (argb != nullptr && HasInk(argb)) {
        int x = 0;
        int y = 0;
        if (!Place(argb->w + 2 * kPad, argb->h + 2 * kPad, x, y)) {
            isFull = true;
            SDL_FreeSurface(argb);
            return nullptr;
        }
        // Uploaded with its transparent border, which may lie over an older glyph's texels.
        const int w = argb->w + 2 * kPad;
        const int h = argb->h + 2 * kPad;
        std::vector<Uint32> padded(static_cast<size_t>(w) * h, kClearTexel);
        for (int row = 0; row < argb->h; ++row) {
            auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                        row * argb->pitch);
            std::copy_n(src, argb->w,
                        padded.begin() + static_cast<ptrdiff_t>(row + kPad) * w + kPad);
        }
        SDL_Rect area{x, y, w, h};
        SDL_UpdateTexture(texture, &area, padded.data(), w * 4);
        glyph.x = x + kPad;
        glyph.y = y + kPad;
        glyph.width = argb->w;
        glyph.height = argb->h;
    }
    if (argb != nullptr) SDL_FreeSurface(argb);
    // A glyph without ink, or one that failed to render, is stored with width 0 and not tried
    // again. Map elements stay in place as others are added, so the pointer lasts until the map is
    // cleared.
    return &glyphs.emplace(key, glyph).first->second;
}

void DecodeUtf8(std::string_view text, std::vector<uint32_t>& out, std::vector<size_t>& ends) {
    out.clear();
    ends.clear();
    constexpr uint32_t kReplacement = 0xFFFD;
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        // The last byte of the sequence, at i + extra, must lie inside the text.
        const bool isCut = extra > 0 && i + static_cast<size_t>(extra) >= text.size();
        if (extra < 0 || isCut) {
            // One byte is consumed, not the whole sequence, so decoding resumes at the very next
            // byte.
            out.push_back(kReplacement);
            ends.push_back(++i);
            continue;
        }
        // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. C3 A9 gives 3,
        // then 3 << 6 | 0x29 = 0xE9.
        uint32_t cp = extra == 0 ? byte : byte & (0x3Fu >> extra);
        bool isValid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                isValid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3Fu);
        }
        if (!isValid || cp > 0x10FFFF) {
            out.push_back(kReplacement);
            ends.push_back(++i);
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
        ends.push_back(i);
    }
}

}  // namespace engine::detail
