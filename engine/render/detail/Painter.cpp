/*
 * Turns a sorted draw list into SDL_Renderer calls. Draw sets each item's clip and passes it to
 * the method for its kind, which culls it, converts it to pixels and hands quads or triangles to
 * CopyQuad, FillQuad or Geometry. Unbatched, these call SDL at once; batched, triangles gather
 * until the texture or clip changes, and text comes from a glyph atlas. Textures live in
 * size-limited caches, so FlushBatch must run before one is updated, replaced or possibly evicted.
 * BeginFrame must come before a frame's drawing, since the size tracks compare frame numbers. The
 * vertices, indices and polygon buffers are scratch shared by the drawing methods.
 */
#include "engine/render/detail/Painter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/render/detail/FontData.h"
#include "engine/render/detail/SpriteData.h"
#include "engine/render/detail/SvgBucket.h"
#include "engine/render/detail/SvgRoot.h"
#include "engine/render/detail/TextLayout.h"

// Sections: helpers | set-up | the list | sprites | shapes | lines | text | meshes | textures

namespace engine::detail {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// A bitmap has one texture whatever size it is drawn at. SVG variants are int buckets, so this
// value, outside the range of int, cannot collide with one.
constexpr int64_t kBitmapVariant = std::numeric_limits<int64_t>::min();
constexpr float kCurveTolerance = 0.3f;  // pixels between a curve and its polygon
// TextTexture gives the size 10 bits of its key, so a limit above 1023 would run into the
// outline's bits.
constexpr int kMaxTextPx = 512;
// Has to fit the 7 bits the outline gets in the keys of TextTexture and GlyphAtlas::Find, so at
// most 127.
constexpr int kMaxOutlinePx = 64;

// Out-of-range channels saturate, and 0.5 becomes 128. An alpha below about 0.002 becomes 0, which
// the fill and copy methods take as nothing to draw.
SDL_Color ToSdl(Color c) {
    auto channel = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Positive when b lies clockwise of a on screen (y down), as an unmirrored quad's down does from
// its across; zero when the two are parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Pixels per local unit of a transform, for widths and round-ness that scale with it.
float UnitScale(const Affine2& m) {
    // The geometric mean of the two axis scales: 2 across and 8 down give 4. A mirroring transform
    // has a negative determinant, hence fabs.
    return std::sqrt(std::fabs(m.Determinant()));
}

// The first point seeds both corners, so the span must hold at least one.
Rect Bounds(std::span<const Vec2> points, float margin = 0.0f) {
    Vec2 lo = points[0], hi = points[0];
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::FromMinMax(lo - Vec2{margin, margin}, hi + Vec2{margin, margin});
}

// Takes all four corners, so the box also encloses a turned, mirrored or sheared quad.
Rect QuadBounds(const Painter::Quad& q) {
    Vec2 corners[4] = {q.origin, q.origin + q.across, q.origin + q.across + q.down,
                       q.origin + q.down};
    return Bounds(corners);
}

// The local rectangle spans size with the pivot at the origin; the picture's top is at the
// larger y in the world (y up) and the smaller y on screen (y down).
Painter::Quad MakeQuad(const Affine2& m, Vec2 size, Vec2 pivot, DrawSpace space) {
    float x0 = -pivot.x * size.x;
    float y0 = -pivot.y * size.y;
    // Size (4, 2) with pivot (0.5, 0.5) spans y from -1 to 1: the picture's top is 1 in the world
    // and -1 on screen, so down runs from its top edge to its bottom edge in both.
    float top = space == DrawSpace::World ? y0 + size.y : y0;
    float bottom = space == DrawSpace::World ? y0 : y0 + size.y;
    Vec2 origin = m.Apply({x0, top});
    // The edges are kept as vectors from the top-left corner, so rotation, mirroring and shear all
    // survive for CopyQuad to tell apart.
    return {origin, m.Apply({x0 + size.x, top}) - origin, m.Apply({x0, bottom}) - origin};
}

// A chord spanning angle s strays r * (1 - cos(s / 2)) from its arc; solving that for the
// tolerance gives the step. At radius 10 the step is about 0.49, so a full circle takes 13
// segments and a quarter 4. The early return keeps the argument of acos above 0.
int CircleSegments(float radiusPx, float sweep) {
    if (radiusPx <= kCurveTolerance) return 4;
    float step = 2.0f * std::acos(1.0f - kCurveTolerance / radiusPx);
    return std::clamp(static_cast<int>(std::ceil(sweep / step)), 2, 256);
}

// The software rasteriser truncates coordinates to whole pixels; rounding first keeps shapes
// centred where they belong instead of shifted up and left.
float Snap(float v) {
    // Halves go up on both sides of zero: -0.5 becomes 0 and 0.5 becomes 1, so a shape one pixel
    // wide keeps its width there, where rounding away from zero would make it two.
    return std::floor(v + 0.5f);
}

// Snaps the position, so it suits shapes and meshes; glyphs and batched sprite copies have worked
// out their placement already and build their vertices directly.
SDL_Vertex MakeVertex(Vec2 p, SDL_Color c, Vec2 uv = {}) {
    return {{Snap(p.x), Snap(p.y)}, c, {uv.x, uv.y}};
}

// Snaps both edges rather than the width, so rectangles that share an edge still meet: x 0.4 with
// width 1.2 gives 0 to 2, and a neighbour starting at 1.6 also starts at 2.
SDL_FRect SnapRect(float x, float y, float w, float h) {
    float x0 = Snap(x);
    float y0 = Snap(y);
    return {x0, y0, Snap(x + w) - x0, Snap(y + h) - y0};
}

// The scale an SVG is rasterised at to cover pixelWidth x pixelHeight, within the raster limits.
float SvgRasterScale(Vec2 native, float pixelWidth, float pixelHeight) {
    // The larger ratio wins so that neither side is short of pixels: a 100 x 50 picture shown at
    // 200 x 200 gets scale 4. The clamp keeps the longest side between 1 pixel and
    // kMaxSvgRasterSide.
    float longest = std::max(native.x, native.y);
    float scale = std::max(pixelWidth / native.x, pixelHeight / native.y);
    return std::clamp(scale, 1.0f / longest, kMaxSvgRasterSide / longest);
}

// The part of the quad's picture inside `area`, in fractions of the picture from its top-left.
std::optional<Rect> PartInside(const Painter::Quad& q, const Rect& area) {
    // Each corner of the area is solved for its fractions along across and down. For a quad at
    // (-100, 0), 400 x 200, and an area of 100 x 100 at the origin, the corners run from (0.25, 0)
    // to (0.5, 0.5). For a turned quad the result is the box around the area in picture space.
    float det = Cross(q.across, q.down);
    if (std::fabs(det) < 1e-6f) return std::nullopt;
    Vec2 lo{1.0f, 1.0f}, hi{0.0f, 0.0f};
    for (Vec2 corner : {area.Min(), Vec2{area.x + area.width, area.y}, area.Max(),
                        Vec2{area.x, area.y + area.height}}) {
        Vec2 d = corner - q.origin;
        Vec2 f{Cross(d, q.down) / det, Cross(q.across, d) / det};
        lo = {std::min(lo.x, f.x), std::min(lo.y, f.y)};
        hi = {std::max(hi.x, f.x), std::max(hi.y, f.y)};
    }
    lo = {std::max(lo.x, 0.0f), std::max(lo.y, 0.0f)};
    hi = {std::min(hi.x, 1.0f), std::min(hi.y, 1.0f)};
    // The clamped range is empty when the area misses the picture.
    if (hi.x <= lo.x || hi.y <= lo.y) return std::nullopt;
    return Rect::FromMinMax(lo, hi);
}

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y &&
           outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

// Maps a part in picture fractions, as PartInside returns, back to the pixels it covers.
Painter::Quad SubQuad(const Painter::Quad& q, const Rect& part) {
    return {q.origin + q.across * part.x + q.down * part.y, q.across * part.width,
            q.down * part.height};
}

// Goes in the key's text to set a partial raster apart from the whole raster of the same sprite
// and bucket.
constexpr const char* kPartKey = "part";

// `svg` rasterised at width x height and uploaded for blended, filtered drawing; no texture when
// it does not rasterise or upload.
CachedTexture UploadSvg(SDL_Renderer* renderer, std::string_view svg, int width, int height) {
    CachedTexture entry;
    // The stream reads svg's memory in place, so svg has to stay alive until the close below.
    // Loading does not close the stream.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (surface == nullptr) return entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (entry.texture != nullptr) {
        // The size is read from the surface that came back, not from the one asked for, so texture
        // coordinates fit the real texels.
        entry.width = surface->w;
        entry.height = surface->h;
        entry.bytes = static_cast<size_t>(surface->w) * surface->h * 4;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    SDL_FreeSurface(surface);
    return entry;
}

// White text coverage over white text coverage: only alpha changes.
void AlphaOver(SDL_Surface* dst, SDL_Surface* src, int dx, int dy) {
    for (int y = 0; y < src->h; ++y) {
        int ty = dy + y;
        // Rows and columns that fall outside dst are dropped, so a line surface larger than its
        // place in the block cannot write past it.
        if (ty < 0 || ty >= dst->h) continue;
        auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                  y * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            int tx = dx + x;
            if (tx < 0 || tx >= dst->w) continue;
            Uint32 sa = s[x] >> 24;
            if (sa == 0) continue;
            Uint32 da = d[tx] >> 24;
            // Standard "over" for coverage, rounded to nearest: 128 over 128 gives 128 + (128 *
            // 127 + 127) / 255 = 192. The result cannot exceed 255.
            Uint32 a = sa + (da * (255 - sa) + 127) / 255;
            d[tx] = (a << 24) | 0x00FFFFFFu;
        }
    }
}

}  // namespace

// ---- set-up ---------------------------------------------------------------------------------

Painter::Painter(SDL_Renderer* renderer, bool isBatched, const CacheLimits& limits,
                 RenderStats& stats)
    : renderer(renderer),
      isBatched(isBatched),
      stats(stats),
      spriteCache(limits.spriteBytes),
      textCache(limits.textBytes),
      idleFrames(limits.idleFrames) {
    // Applies to the plain rectangle fills; each texture gets its own blend mode when it is made.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The atlas exists just in batched mode, and the text code tests the pointer to choose between
    // glyphs and whole-block textures.
    if (isBatched) atlas = std::make_unique<GlyphAtlas>(renderer);
    // The views returned with the placeholder state 16 x 16, so a change here must be made there
    // too.
    constexpr int kSize = 16;
    constexpr int kCell = 4;
    SDL_Surface* checker =
        SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (checker != nullptr) {
        for (int y = 0; y < kSize; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(checker->pixels) +
                                                  y * checker->pitch);
            for (int x = 0; x < kSize; ++x)
                row[x] = ((x / kCell + y / kCell) % 2 == 0) ? 0xFFFF00FFu : 0xFF282828u;
        }
        placeholder = SDL_CreateTextureFromSurface(renderer, checker);
        SDL_FreeSurface(checker);
    }
}

// SDL frees a renderer's textures along with it, so the renderer has to outlive the Painter.
Painter::~Painter() {
    spriteCache.Clear();
    textCache.Clear();
    if (placeholder != nullptr) SDL_DestroyTexture(placeholder);
}

// The statistics are refreshed here so that they match the new limit before the next Draw.
void Painter::SetSpriteCacheLimit(size_t bytes) {
    spriteCache.SetLimit(bytes);
    UpdateCacheStats();
}

void Painter::UpdateCacheStats() {
    stats.spriteCacheBytes = spriteCache.Bytes();
    stats.spriteCacheEntries = spriteCache.Count();
    stats.spriteCacheEvictions = spriteCache.Evictions();
    stats.spriteFrameBytes = spriteCache.FrameBytes();
    // The atlas counts at its full texture size, however few glyphs it holds.
    stats.textCacheBytes = textCache.Bytes() + (atlas ? atlas->Bytes() : 0);
}

// Call once a frame, however many lists are drawn in it: TrackSize reads frame - 1 as "the frame
// before", and a raster's madeFrame is compared with this counter. isStandInDrawn then tells
// whether something in the frame was drawn from a raster or layout of another size.
void Painter::BeginFrame() {
    ++frame;
    isStandInDrawn = false;
    spriteCache.BeginFrame(idleFrames);
    textCache.BeginFrame(idleFrames);
}

// ---- the list -------------------------------------------------------------------------------

void Painter::Draw(const DrawListData& list, const CameraView& camera) {
    int w = 0;
    int h = 0;
    // If the query fails the size stays 0 x 0, and SetClip culls the items that have no clip.
    SDL_GetRendererOutputSize(renderer, &w, &h);
    output = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    visible = output;
    currentClip = kNoClip;

    // Sorts pointers instead of entries, so the list stays untouched; its entries must not move
    // until Draw returns.
    order.clear();
    for (const DrawEntry& e : list.entries)
        order.push_back(&e);
    // std::sort does not keep the order of equal elements, so sequence settles ties and items of
    // one layer and order draw in the same order every time.
    std::sort(order.begin(), order.end(), [](const DrawEntry* a, const DrawEntry* b) {
        if (a->layer != b->layer) return a->layer < b->layer;
        if (a->order != b->order) return a->order < b->order;
        return a->sequence < b->sequence;
    });

    const Affine2 world = WorldToScreenMatrix(camera);
    const Affine2 screen;
    auto viewOf = [&](DrawSpace space) -> const Affine2& {
        return space == DrawSpace::World ? world : screen;
    };
    for (const DrawEntry* e : order) {
        // Counts items before clipping and culling, so the culled ones are included.
        ++stats.items;
        switch (e->kind) {
            case DrawKind::Sprite: {
                const SpriteDraw& item = list.sprites[e->index];
                if (SetClip(list, item.clip)) DrawSprite(item, viewOf(item.space));
                break;
            }
            case DrawKind::Shape: {
                const ShapeDraw& item = list.shapes[e->index];
                if (SetClip(list, item.clip)) DrawShape(item, viewOf(item.space));
                break;
            }
            case DrawKind::Line: {
                const StoredLine& item = list.lines[e->index];
                if (SetClip(list, item.def.clip)) DrawLine(list, item, viewOf(item.def.space));
                break;
            }
            case DrawKind::Text: {
                const TextDraw& item = list.texts[e->index];
                if (SetClip(list, item.clip)) DrawText(item, viewOf(item.space));
                break;
            }
            case DrawKind::Mesh: {
                const StoredMesh& item = list.meshes[e->index];
                if (SetClip(list, item.def.clip)) DrawMesh(list, item, viewOf(item.def.space));
                break;
            }
        }
    }
    // The last batch was gathered under the current clip and has to go out before the clip is
    // lifted.
    FlushBatch();
    if (currentClip != kNoClip) SDL_RenderSetClipRect(renderer, nullptr);
    UpdateCacheStats();
}

// Returns false when the clip rectangle leaves nothing to draw.
bool Painter::SetClip(const DrawListData& list, int clip) {
    // An index outside the list's clips counts as no clip.
    if (clip < 0 || clip >= static_cast<int>(list.clips.size())) clip = kNoClip;
    if (clip != currentClip) {
        // SDL applies the clip in force at the time of the call, so triangles gathered under the
        // old one go out first.
        FlushBatch();
        currentClip = clip;
        if (clip == kNoClip) {
            visible = output;
            clipArea = {0, 0, -1, -1};
            SDL_RenderSetClipRect(renderer, nullptr);
        } else {
            const Rect& r = list.clips[clip];
            SDL_Rect area{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                          static_cast<int>(std::lround(r.width)),
                          static_cast<int>(std::lround(r.height))};
            // Culling uses the rounded rectangle, the same pixels SDL clips to.
            visible = {static_cast<float>(area.x), static_cast<float>(area.y),
                       static_cast<float>(area.w), static_cast<float>(area.h)};
            clipArea = area;
            SDL_RenderSetClipRect(renderer, &area);
        }
    }
    // Tested even when the clip has not changed, so each item under an empty clip is counted as
    // culled.
    if (visible.width <= 0 || visible.height <= 0) {
        ++stats.culled;
        return false;
    }
    return true;
}

// Also counts the item as culled when it misses, so it should be asked once per item.
bool Painter::IsVisible(const Rect& bounds) {
    if (bounds.Overlaps(visible)) return true;
    ++stats.culled;
    return false;
}

// Takes its triangles from the vertices and indices buffers, with indices relative to those
// vertices. A null texture means solid colour.
void Painter::Geometry(SDL_Texture* texture, int indexCount) {
    if (indexCount < 3) return;
    stats.triangles += indexCount / 3;
    if (!isBatched) {
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), indexCount);
        ++stats.drawCalls;
        return;
    }
    // Solid triangles sample the atlas's white block, so they join the batch of the text around.
    if (texture == nullptr && atlas && atlas->Texture() != nullptr) {
        texture = atlas->Texture();
        for (SDL_Vertex& v : vertices)
            v.tex_coord = {atlas->WhiteU(), atlas->WhiteV()};
    }
    if (recording != nullptr) {
        // Recorded before batching, so each call keeps its own clip and ranges, and its indices
        // still count from its own first vertex.
        recording->calls.push_back({texture, clipArea, static_cast<int>(recording->vertices.size()),
                                    static_cast<int>(vertices.size()),
                                    static_cast<int>(recording->indices.size()), indexCount});
        recording->vertices.insert(recording->vertices.end(), vertices.begin(), vertices.end());
        recording->indices.insert(recording->indices.end(), indices.begin(),
                                  indices.begin() + indexCount);
    }
    // A batch draws with one texture, so a different one sends out what is pending. With nothing
    // pending the flush does nothing.
    if (texture != batchTexture) FlushBatch();
    batchTexture = texture;
    // Indices move past the vertices already gathered: with 4 pending, 0, 1, 2 become 4, 5, 6.
    int base = static_cast<int>(batchVertices.size());
    batchVertices.insert(batchVertices.end(), vertices.begin(), vertices.end());
    for (int i = 0; i < indexCount; ++i)
        batchIndices.push_back(base + indices[i]);
}

// Does nothing when the batch is empty, as it is throughout unbatched mode, so callers need not
// check. Run it before changing the clip or touching a texture that pending triangles may sample.
void Painter::FlushBatch() {
    if (!batchIndices.empty()) {
        SDL_RenderGeometry(renderer, batchTexture, batchVertices.data(),
                           static_cast<int>(batchVertices.size()), batchIndices.data(),
                           static_cast<int>(batchIndices.size()));
        ++stats.drawCalls;
    }
    batchVertices.clear();
    batchIndices.clear();
}

// The corners of `dst` turned the way the quad points, so the picture's edges follow the quad's
// (a mirrored quad's `across` runs right to left) while size and centre are the snapped ones.
void Painter::CopyQuadAsTriangles(SDL_Texture* texture, const SDL_Rect& src, int width, int height,
                                  const SDL_FRect& dst, const Quad& q, SDL_Color c) {
    Vec2 half = {dst.w * 0.5f, dst.h * 0.5f};
    Vec2 center{dst.x + half.x, dst.y + half.y};
    // across and down become half edges: each keeps the quad's direction but takes half the
    // snapped length. With dst 100 wide, across is 50 long whether the quad measured 99.6 or
    // 100.3. CopyQuad has already turned away quads with no area, so neither length is zero.
    Vec2 across = q.across * (half.x / q.across.Length());
    Vec2 down = q.down * (half.y / q.down.Length());
    Vec2 origin = center - across - down;
    float u0 = static_cast<float>(src.x) / static_cast<float>(width);
    float v0 = static_cast<float>(src.y) / static_cast<float>(height);
    float u1 = static_cast<float>(src.x + src.w) / static_cast<float>(width);
    float v1 = static_cast<float>(src.y + src.h) / static_cast<float>(height);
    auto corner = [&](Vec2 p, float u, float v) { return SDL_Vertex{{p.x, p.y}, c, {u, v}}; };
    vertices.clear();
    vertices.push_back(corner(origin, u0, v0));
    vertices.push_back(corner(origin + across * 2.0f, u1, v0));
    vertices.push_back(corner(origin + (across + down) * 2.0f, u1, v1));
    vertices.push_back(corner(origin + down * 2.0f, u0, v1));
    // Two triangles that share the diagonal from corner 0 to corner 2.
    indices.assign({0, 1, 2, 0, 2, 3});
    Geometry(texture, 6);
}

// Rotated, scaled and mirrored quads go through the renderer's copy; only a sheared quad needs
// triangles.
void Painter::CopyQuad(SDL_Texture* texture, int width, int height, const Rect& uv, const Quad& q,
                       Color color) {
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    float det = Cross(q.across, q.down);
    // A quad squeezed to a line covers no pixels, and the lengths below would be divided by zero.
    if (std::fabs(det) < 1e-6f) return;
    float lu = q.across.Length();
    float lv = q.down.Length();
    // The dot product over both lengths is the cosine of the corner angle, so edges within about
    // 0.06 degrees of perpendicular count as a rectangle.
    if (std::fabs(Vec2::Dot(q.across, q.down)) <= 1e-3f * lu * lv) {
        // At least one texel each way, so a very thin slice still has something to sample.
        SDL_Rect src{static_cast<int>(std::lround(uv.x * width)),
                     static_cast<int>(std::lround(uv.y * height)),
                     std::max(1, static_cast<int>(std::lround(uv.width * width))),
                     std::max(1, static_cast<int>(std::lround(uv.height * height)))};
        // A mirrored quad is drawn as a turn plus a horizontal flip. Flipped left to right, across
        // is (-10, 0) and the axis (10, 0), so the angle is 0; flipped top to bottom, the axis is
        // (-10, 0), and a turn of 180 degrees with the flip gives the vertical mirror.
        bool isMirrored = det < 0;
        Vec2 axis = isMirrored ? -q.across : q.across;
        double angle = std::atan2(axis.y, axis.x) * 180.0 / std::numbers::pi;
        // Drops rounding noise, so an upright sprite is copied without rotation.
        if (std::fabs(angle) < 1e-3) angle = 0.0;
        Vec2 center = q.origin + (q.across + q.down) * 0.5f;
        // Whole-pixel size independent of position, so a moving sprite neither flickers in
        // width nor leaves the unscaled copy path when its raster matches.
        SDL_FRect dst{Snap(center.x - lu * 0.5f), Snap(center.y - lv * 0.5f),
                      std::max(1.0f, Snap(lu)), std::max(1.0f, Snap(lv))};
        if (isBatched) {
            CopyQuadAsTriangles(texture, src, width, height, dst, q, c);
            return;
        }
        // Colour and alpha mods stay on the texture between calls, so they are set for each copy.
        // Batched drawing carries the colour in the vertices instead.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyExF(renderer, texture, &src, &dst, angle, nullptr,
                          isMirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        ++stats.drawCalls;
        stats.triangles += 2;
        return;
    }
    Vec2 u0{uv.x, uv.y};
    Vec2 u1{uv.x + uv.width, uv.y + uv.height};
    vertices.clear();
    vertices.push_back(MakeVertex(q.origin, c, u0));
    vertices.push_back(MakeVertex(q.origin + q.across, c, {u1.x, u0.y}));
    vertices.push_back(MakeVertex(q.origin + q.across + q.down, c, u1));
    vertices.push_back(MakeVertex(q.origin + q.down, c, {u0.x, u1.y}));
    indices.assign({0, 1, 2, 0, 2, 3});
    if (!isBatched) {
        // An earlier copy may have left its tint on this texture, which would multiply with the
        // vertex colours.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    Geometry(texture, 6);
}

void Painter::FillQuad(const Quad& q, Color color) {
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    // The second pair of tests accepts quads turned by a quarter, which are still plain
    // rectangles.
    bool isAxisAligned = (std::fabs(q.across.y) < 1e-4f && std::fabs(q.down.x) < 1e-4f) ||
                         (std::fabs(q.across.x) < 1e-4f && std::fabs(q.down.y) < 1e-4f);
    // Batched mode skips the rectangle fill, so that the quad can join the triangles around it.
    if (isAxisAligned && !isBatched) {
        Rect r = QuadBounds(q);
        SDL_FRect rect = SnapRect(r.x, r.y, r.width, r.height);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &rect);
        ++stats.drawCalls;
        stats.triangles += 2;
        return;
    }
    vertices.clear();
    vertices.push_back(MakeVertex(q.origin, c));
    vertices.push_back(MakeVertex(q.origin + q.across, c));
    vertices.push_back(MakeVertex(q.origin + q.across + q.down, c));
    vertices.push_back(MakeVertex(q.origin + q.down, c));
    indices.assign({0, 1, 2, 0, 2, 3});
    Geometry(nullptr, 6);
}

// A convex outline (in `polygon`, pixels) filled as a fan around `center`.
void Painter::FillFan(Vec2 center, Color color) {
    // The centre is vertex 0 and the rim 1 to n, with the last triangle wrapping back to 1: four
    // points give (0,1,2), (0,2,3), (0,3,4), (0,4,1). The centre must lie inside the outline.
    SDL_Color c = ToSdl(color);
    if (c.a == 0 || polygon.size() < 3) return;
    vertices.clear();
    indices.clear();
    vertices.push_back(MakeVertex(center, c));
    for (Vec2 p : polygon)
        vertices.push_back(MakeVertex(p, c));
    int n = static_cast<int>(polygon.size());
    for (int i = 0; i < n; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        indices.push_back(1 + (i + 1) % n);
    }
    Geometry(nullptr, static_cast<int>(indices.size()));
}

// ---- sprites --------------------------------------------------------------------------------

void Painter::DrawSprite(const SpriteDraw& item, const Affine2& view) {
    Quad q = MakeQuad(view * item.transform, item.size, item.pivot, item.space);
    if (!IsVisible(QuadBounds(q)) || item.color.a <= 0.0f) return;
    // With no picture the item is drawn as a solid quad in its colour.
    if (item.sprite.IsEmpty()) {
        FillQuad(q, item.color);
        return;
    }
    // The size in pixels the whole picture would have: a quad 50 wide showing a quarter of it
    // needs a raster 200 wide. The floor keeps a zero-width uv from dividing by zero.
    float pw = q.across.Length() / std::max(std::fabs(item.uv.width), 1e-4f);
    float ph = q.down.Length() / std::max(std::fabs(item.uv.height), 1e-4f);
    SpriteData& sprite = *item.sprite.Data();
    // DrawSvgPart cuts the picture to its visible part itself, so it handles items that show all
    // of it and leaves the rest to SpriteTexture.
    const bool isWhole = item.uv == Rect{0, 0, 1, 1};
    if (isBatched && isWhole && sprite.kind == SpriteKind::Svg &&
        DrawSvgPart(sprite, q, pw, ph, item.color))
        return;
    TextureView t = SpriteTexture(sprite, pw, ph);
    // The item's uv describes its own picture, so the placeholder is shown whole.
    if (t.texture == placeholder) {
        CopyQuad(t.texture, t.width, t.height, {0, 0, 1, 1}, q, item.color);
    } else if (t.texture != nullptr) {
        CopyQuad(t.texture, t.width, t.height, item.uv, q, item.color);
    }
}

// ---- shapes ---------------------------------------------------------------------------------

void Painter::DrawShape(const ShapeDraw& item, const Affine2& view) {
    Affine2 m = view * item.transform;
    Vec2 size{std::fabs(item.size.x), std::fabs(item.size.y)};
    Vec2 lo{-item.pivot.x * item.size.x, -item.pivot.y * item.size.y};
    // The quad serves for culling and plain fills, which have no picture to keep upright, so the
    // screen orientation does for both spaces.
    Quad q = MakeQuad(m, item.size, item.pivot, DrawSpace::Screen);
    if (!IsVisible(QuadBounds(q)) || item.color.a <= 0.0f) return;
    float scale = UnitScale(m);
    // A corner cannot be rounder than half the shorter side; at that limit the two arcs on a short
    // side meet.
    float radius = std::min(item.cornerRadius, std::min(size.x, size.y) * 0.5f);
    // A radius under half a pixel on screen would not show, so the shape is filled as a plain
    // rectangle.
    if (item.kind == ShapeKind::Rect ||
        (item.kind == ShapeKind::RoundedRect && radius * scale < 0.5f)) {
        FillQuad(q, item.color);
        return;
    }
    // Uses the signed size, as lo does, so the centre is right for a negative size too; radii use
    // the absolute one.
    Vec2 center = lo + item.size * 0.5f;
    polygon.clear();
    if (item.kind == ShapeKind::Circle) {
        Vec2 r = size * 0.5f;
        // The longer of the two radii on screen sets the segment count, so a stretched ellipse
        // stays smooth along its long side.
        float rpx = std::max(m.ApplyVector({r.x, 0}).Length(), m.ApplyVector({0, r.y}).Length());
        int n = std::max(8, CircleSegments(rpx, 2 * kPi));
        for (int i = 0; i < n; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
            polygon.push_back(m.Apply(center + Vec2{std::cos(a) * r.x, std::sin(a) * r.y}));
        }
    } else {
        // Offsets from the centre of the shape to the centres of the corner arcs.
        Vec2 inner = size * 0.5f - Vec2{radius, radius};
        int n = CircleSegments(radius * scale, kPi / 2);
        const Vec2 corners[4] = {
            {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
        // Corner c covers the angles from c to c + 1 quarter turns, matching the order of the
        // corners above. Both ends of each arc are included, so joining one arc's last point to
        // the next one's first makes the straight sides: with n = 4 the outline has 20 points.
        for (int c = 0; c < 4; ++c) {
            for (int i = 0; i <= n; ++i) {
                float a = kPi / 2 * (static_cast<float>(c) + static_cast<float>(i) / n);
                Vec2 local = center + corners[c] + Vec2{std::cos(a), std::sin(a)} * radius;
                polygon.push_back(m.Apply(local));
            }
        }
    }
    FillFan(m.Apply(center), item.color);
}

// ---- lines ----------------------------------------------------------------------------------

void Painter::DrawLine(const DrawListData& list, const StoredLine& item, const Affine2& view) {
    const LineDraw& def = item.def;
    Affine2 m = view * def.transform;
    // Widths follow the view's scale and not the item's own transform, so scaling a line's
    // transform moves its points without thickening it.
    float widthScale = UnitScale(view);
    StrokeStyle style{.startWidth = def.width * widthScale,
                      .endWidth = def.endWidth.value_or(def.width) * widthScale,
                      .join = def.join,
                      .cap = def.cap,
                      .isLoop = def.isLoop,
                      .tolerance = kCurveTolerance};
    polygon.clear();
    for (uint32_t i = 0; i < item.pointCount; ++i)
        polygon.push_back(m.Apply(list.points[item.firstPoint + i]));
    // A miter may reach its limit of 4 half widths, 2 widths, past a corner.
    float margin = 2.0f * std::max(style.startWidth, style.endWidth);
    if (!IsVisible(Bounds(polygon, margin))) return;
    Color end = def.endColor.value_or(def.color);
    if (def.color.a <= 0.0f && end.a <= 0.0f) return;

    strokeVertices.clear();
    indices.clear();
    // The points are in pixels by now, so kCurveTolerance applies to what is seen on screen.
    TessellateStroke(polygon, style, strokeVertices, indices);
    vertices.clear();
    // A line of one colour converts it once instead of for each vertex.
    bool isGradient = end != def.color;
    SDL_Color flat = ToSdl(def.color);
    for (const StrokeVertex& v : strokeVertices) {
        SDL_Color c = isGradient ? ToSdl(Color::Lerp(def.color, end, v.t)) : flat;
        vertices.push_back(MakeVertex(v.position, c));
    }
    Geometry(nullptr, static_cast<int>(indices.size()));
}

// ---- text -----------------------------------------------------------------------------------

void Painter::DrawText(const TextDraw& item, const Affine2& view) {
    if (item.size <= 0.0f || item.color.a <= 0.0f) return;
    Affine2 m = view * item.transform;
    float emPx = item.size * UnitScale(m);
    // Text under half a pixel high would not be legible or visible.
    if (emPx < 0.5f) return;
    // Larger text is rasterised at kMaxTextPx and scaled up by unitsPerPx.
    int px = std::clamp(static_cast<int>(std::lround(emPx)), 1, kMaxTextPx);
    // Batched text is named once: the name finds its size track and its laid-out runs.
    const std::string textKey = atlas ? TextKey(*item.font.Data(), item) : std::string();
    if (atlas) px = TextSizeToDraw(textKey, px);
    // Local units per raster pixel, for the size really drawn, so it has to follow TextSizeToDraw.
    // Size 0.5 at 50 pixels gives 0.01: an outline of 0.02 is 2 pixels, and a block 200 pixels
    // wide spans 2 units.
    float unitsPerPx = item.size / static_cast<float>(px);
    int outlinePx =
        std::clamp(static_cast<int>(std::lround(item.outlineWidth / unitsPerPx)), 0, kMaxOutlinePx);
    // 0 stands for no wrapping, so a very narrow width is raised to 1 rather than rounded down to
    // it.
    int wrapPx = item.wrapWidth > 0
                     ? std::max(1, static_cast<int>(std::lround(item.wrapWidth / unitsPerPx)))
                     : 0;
    if (atlas) {
        DrawTextGlyphs(*item.font.Data(), item, textKey, m, px, outlinePx, wrapPx, unitsPerPx);
        return;
    }
    TextureView t = TextTexture(*item.font.Data(), item, px, outlinePx, wrapPx);
    if (t.texture == nullptr) return;
    Vec2 size{t.width * unitsPerPx, t.height * unitsPerPx};
    Quad q = MakeQuad(m, size, item.pivot, item.space);
    if (!IsVisible(QuadBounds(q))) return;
    // Both textures have the same size and share the quad; the outline goes first so the fill lies
    // on top.
    if (t.outline != nullptr && item.outlineColor.a > 0.0f)
        CopyQuad(t.outline, t.width, t.height, {0, 0, 1, 1}, q, item.outlineColor);
    CopyQuad(t.texture, t.width, t.height, {0, 0, 1, 1}, q, item.color);
}

// Text whose size changes every frame (a popping title) is drawn from the glyphs of a size it
// had, scaled, until it holds a size: a pop then fills the atlas with a few sizes of its glyphs,
// not one for every frame of it. A stand-in more than half again too small, or twice too large,
// would show, so the size is laid out instead.
int Painter::TextSizeToDraw(const std::string& textKey, int sizePx) {
    // The pixel sizes differ from frame to frame; the text, in its own units, does not.
    const uint64_t id = std::hash<std::string>{}(textKey);
    std::optional<int> held =
        TrackSize(textSizes, id, sizePx, glyphRuns.contains(RunKey(sizePx, textKey)));
    if (!held) return sizePx;
    // Wanting 60, a held 40 passes (120 >= 120) and 39 does not; wanting 20, 40 passes and 41 does
    // not. The held layout may also be gone, since the runs are cleared at times.
    if (*held * 3 >= sizePx * 2 && *held <= sizePx * 2 &&
        glyphRuns.contains(RunKey(*held, textKey))) {
        isStandInDrawn = true;
        return *held;
    }
    // TrackSize noted the held size as drawn. This frame draws the asked one, and the next must
    // hold that.
    textSizes[id].drawn = sizePx;
    return sizePx;
}

// The block is placed as the software copy places its texture (whole-pixel size around a snapped
// centre), and each glyph box inside it at its own pixels, so unturned text stays crisp.
void Painter::DrawTextGlyphs(FontData& font, const TextDraw& item, const std::string& textKey,
                             const Affine2& m, int sizePx, int outlinePx, int wrapPx,
                             float unitsPerPx) {
    const GlyphRun* run = Glyphs(font, item, textKey, sizePx, outlinePx, wrapPx);
    // A run without glyphs, such as one of spaces, draws nothing.
    if (run == nullptr || run->glyphs.empty()) return;
    Vec2 size{run->width * unitsPerPx, run->height * unitsPerPx};
    Quad q = MakeQuad(m, size, item.pivot, item.space);
    if (!IsVisible(QuadBounds(q))) return;
    float lu = q.across.Length();
    float lv = q.down.Length();
    if (lu < 1e-6f || lv < 1e-6f) return;
    Vec2 center = q.origin + (q.across + q.down) * 0.5f;
    float w = std::max(1.0f, Snap(lu));
    float h = std::max(1.0f, Snap(lv));
    // The step on screen for one pixel of the run. A run 100 wide on a quad 99.6 wide snaps to w =
    // 100, so the step is exactly 1 and glyph texels land on whole pixels.
    Vec2 ax = q.across * (w / lu / static_cast<float>(run->width));
    Vec2 ay = q.down * (h / lv / static_cast<float>(run->height));
    Vec2 origin{Snap(center.x - w * 0.5f), Snap(center.y - h * 0.5f)};
    bool isUpright = std::fabs(q.across.y) < 1e-4f && std::fabs(q.down.x) < 1e-4f &&
                     q.across.x > 0 && q.down.y > 0;
    // A turned or mirrored block has no whole-pixel corner to keep, so it is laid out from its
    // exact centre.
    if (!isUpright)
        origin =
            center -
            (ax * static_cast<float>(run->width) + ay * static_cast<float>(run->height)) * 0.5f;
    SDL_Color fill = ToSdl(item.color);
    SDL_Color outline = ToSdl(item.outlineColor);
    vertices.clear();
    indices.clear();
    for (const PlacedGlyph& g : run->glyphs) {
        SDL_Color c = g.isOutline ? outline : fill;
        // Skips a fully transparent pass, such as an outline without alpha.
        if (c.a == 0) continue;
        Vec2 p = origin + ax * g.x + ay * g.y;
        Vec2 across = ax * g.width;
        Vec2 down = ay * g.height;
        int base = static_cast<int>(vertices.size());
        vertices.push_back({{p.x, p.y}, c, {g.u0, g.v0}});
        vertices.push_back({{p.x + across.x, p.y + across.y}, c, {g.u1, g.v0}});
        vertices.push_back({{p.x + across.x + down.x, p.y + across.y + down.y}, c, {g.u1, g.v1}});
        vertices.push_back({{p.x + down.x, p.y + down.y}, c, {g.u0, g.v1}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    Geometry(atlas->Texture(), static_cast<int>(indices.size()));
}

// A text in its own units, which stay while a scale animates it.
std::string Painter::TextKey(const FontData& font, const TextDraw& item) {
    // The text comes last because it may itself contain spaces. Colours and pivot are left out:
    // they are applied at drawing time and do not change the layout.
    return std::to_string(font.id) + ' ' + std::to_string(item.size) + ' ' +
           std::to_string(item.outlineWidth) + ' ' + std::to_string(item.wrapWidth) + ' ' +
           std::to_string(static_cast<int>(item.align)) + ' ' + item.text;
}

// A text laid out at one pixel size.
std::string Painter::RunKey(int sizePx, const std::string& textKey) {
    // Outline and wrap in pixels need no place here, since both follow from the size and the units
    // in textKey.
    return std::to_string(sizePx) + ' ' + textKey;
}

// Laid out once per text and size while the atlas keeps its glyphs; a full atlas starts over
// (after the batch that samples it has gone out) and the text is laid out again.
const Painter::GlyphRun* Painter::Glyphs(FontData& font, const TextDraw& item,
                                         const std::string& textKey, int sizePx, int outlinePx,
                                         int wrapPx) {
    constexpr size_t kMaxRuns = 1024;
    std::string key = RunKey(sizePx, textKey);
    auto it = glyphRuns.find(key);
    if (it != glyphRuns.end()) {
        ++stats.textCacheHits;
        return &it->second;
    }
    if (font.At(sizePx) == nullptr) return nullptr;
    ++stats.textRenders;
    // Dropping all runs costs new layouts, but the glyphs stay in the atlas and are not rendered
    // again. Run pointers handed out earlier end here.
    if (glyphRuns.size() >= kMaxRuns) glyphRuns.clear();
    GlyphRun run;
    if (!LayOutGlyphs(font, item, sizePx, outlinePx, wrapPx, run)) {
        // The order matters: pending triangles sample the texture that Reset may replace, and the
        // stored runs hold coordinates into the old packing. The run is emptied because the failed
        // attempt may have filled part of it.
        FlushBatch();
        atlas->Reset();
        glyphRuns.clear();
        run = {};
        // Failing again on a fresh atlas means this text does not fit by itself, so it is not
        // drawn.
        if (!LayOutGlyphs(font, item, sizePx, outlinePx, wrapPx, run)) return nullptr;
    }
    return &glyphRuns.emplace(std::move(key), std::move(run)).first->second;
}

// The block as the software path renders it: lines of the same layout, aligned the same way,
// the outline pass grown by the outline and drawn under the fill. The line's shaper places
// glyphs at fractions of a pixel, so summed whole-pixel advances drift along a line: each pen is
// read instead from the width of the line up to and with its glyph, less the glyph's advance.
// False when the atlas has no room for a glyph.
bool Painter::LayOutGlyphs(FontData& font, const TextDraw& item, int sizePx, int outlinePx,
                           int wrapPx, GlyphRun& run) {
    TTF_Font* face = font.At(sizePx);
    TextLayout layout = LayOutText(face, item.text, wrapPx);
    // The outline needs room on both sides, and fills are shifted by outlinePx to match.
    run.width = layout.width + 2 * outlinePx;
    run.height = layout.height + 2 * outlinePx;
    // An empty block is a success with no glyphs, not a lack of room.
    if (run.width <= 0 || run.height <= 0) return true;
    const float atlasWidth = static_cast<float>(atlas->Width());
    const float atlasHeight = static_cast<float>(atlas->Height());
    // Fills are collected apart and appended at the end, so no glyph's outline covers the fill of
    // its neighbour.
    std::vector<PlacedGlyph> fills;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        // In a block 100 wide, a line of 60 leaves 40: it starts at 0, 40 or 20 for left, right or
        // centre.
        int spare = layout.width - line.width;
        int x0 = item.align == TextAlign::Left    ? 0
                 : item.align == TextAlign::Right ? spare
                                                  : spare / 2;
        int top = outlinePx + static_cast<int>(i) * layout.lineSkip;
        DecodeUtf8(line.text, codepoints, codepointEnds);
        for (size_t k = 0; k < codepoints.size(); ++k) {
            const uint32_t cp = codepoints[k];
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            TTF_GlyphMetrics32(face, cp, &minX, &maxX, &minY, &maxY, &advance);
            int upTo = 0;
            int height = 0;
            TTF_SizeUTF8(face, line.text.substr(0, codepointEnds[k]).c_str(), &upTo, &height);
            // The measured width reaches the end of the glyph, by its advance or its ink,
            // whichever is further. If the line measures 37 up to a glyph with advance 9 and maxX
            // 8, its pen is at 28.
            const int pen = outlinePx + x0 + std::max(0, upTo - std::max(advance, maxX));
            // Pass 0 is the outline and pass 1 the fill; without an outline it starts at 1.
            for (int pass = outlinePx > 0 ? 0 : 1; pass < 2; ++pass) {
                bool isOutline = pass == 0;
                int grow = isOutline ? outlinePx : 0;
                const GlyphAtlas::Glyph* g = atlas->Find(font.id, face, sizePx, grow, cp);
                if (g == nullptr) return false;
                if (g->width == 0) continue;
                // The outlined box starts grow pixels higher; the matching shift to the left is
                // already in the glyph's left.
                PlacedGlyph placed{static_cast<float>(pen + g->left),
                                   static_cast<float>(top - grow),
                                   static_cast<float>(g->width),
                                   static_cast<float>(g->height),
                                   static_cast<float>(g->x) / atlasWidth,
                                   static_cast<float>(g->y) / atlasHeight,
                                   static_cast<float>(g->x + g->width) / atlasWidth,
                                   static_cast<float>(g->y + g->height) / atlasHeight,
                                   isOutline};
                (isOutline ? run.glyphs : fills).push_back(placed);
            }
        }
    }
    run.glyphs.insert(run.glyphs.end(), fills.begin(), fills.end());
    return true;
}

// ---- meshes ---------------------------------------------------------------------------------

void Painter::DrawMesh(const DrawListData& list, const StoredMesh& item, const Affine2& view) {
    const MeshDraw& def = item.def;
    Affine2 m = view * def.transform;
    // Holds the vertices in pixels, first for the bounds and then again for drawing.
    polygon.clear();
    Vec2 uvLo{1e9f, 1e9f}, uvHi{-1e9f, -1e9f};
    for (uint32_t i = 0; i < item.vertexCount; ++i) {
        const MeshVertex& v = list.vertices[item.firstVertex + i];
        polygon.push_back(m.Apply(v.position));
        uvLo = {std::min(uvLo.x, v.uv.x), std::min(uvLo.y, v.uv.y)};
        uvHi = {std::max(uvHi.x, v.uv.x), std::max(uvHi.y, v.uv.y)};
    }
    Rect bounds = Bounds(polygon);
    if (!IsVisible(bounds) || def.color.a <= 0.0f) return;

    SDL_Texture* texture = nullptr;
    if (!def.sprite.IsEmpty()) {
        // Estimates the whole picture's size from the part the mesh uses: 100 pixels across half
        // the uv range asks for 200.
        float pw = bounds.width / std::max(uvHi.x - uvLo.x, 1e-4f);
        float ph = bounds.height / std::max(uvHi.y - uvLo.y, 1e-4f);
        texture = SpriteTexture(*def.sprite.Data(), pw, ph).texture;
        if (texture == nullptr) return;
        if (!isBatched) {
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
    }
    vertices.clear();
    for (uint32_t i = 0; i < item.vertexCount; ++i) {
        const MeshVertex& v = list.vertices[item.firstVertex + i];
        vertices.push_back(MakeVertex(polygon[i], ToSdl(Multiply(v.color, def.color)), v.uv));
    }
    indices.clear();
    // One or two indices left over at the end are ignored.
    for (uint32_t i = 0; i + 2 < item.indexCount; i += 3) {
        const uint16_t* tri = &list.indices[item.firstIndex + i];
        // A triangle that points past the mesh's own vertices is skipped, since its indices would
        // reach outside the vertex buffer.
        if (tri[0] >= item.vertexCount || tri[1] >= item.vertexCount || tri[2] >= item.vertexCount)
            continue;
        indices.insert(indices.end(), {tri[0], tri[1], tri[2]});
    }
    Geometry(texture, static_cast<int>(indices.size()));
}

// ---- textures -------------------------------------------------------------------------------

Painter::TextureView Painter::SpriteTexture(SpriteData& sprite, float pixelWidth,
                                            float pixelHeight) {
    switch (sprite.kind) {
        case SpriteKind::Svg:
            return SvgTexture(sprite, pixelWidth, pixelHeight);
        case SpriteKind::Bitmap:
            return BitmapTexture(sprite);
        case SpriteKind::Broken:
            break;
    }
    // A broken sprite shows the checker.
    return {placeholder, nullptr, 16, 16};
}

Painter::TextureView Painter::SvgTexture(SpriteData& sprite, float pixelWidth, float pixelHeight) {
    Vec2 native = sprite.nativeSize;
    float scale = SvgRasterScale(native, pixelWidth, pixelHeight);
    int bucket = SvgBucket(scale);
    TextureKey key{sprite.id, bucket, {}};
    if (CachedTexture* hit = spriteCache.Find(key)) {
        ++stats.spriteCacheHits;
        // The track is kept up to date on hits too; otherwise a size change in the next frame
        // would not see a single size drawn just before it.
        if (isBatched) TrackSize(sizes, sprite.id, bucket, true);
        return {hit->texture, nullptr, hit->width, hit->height};
    }
    if (isBatched) {
        std::optional<int> held = TrackSize(sizes, sprite.id, bucket, false);
        // The held raster may have been evicted since it was drawn, in which case nothing stands
        // in for it.
        CachedTexture* shown = held ? spriteCache.Find({sprite.id, *held, {}}) : nullptr;
        if (shown != nullptr) {
            ++stats.spriteCacheHits;
            isStandInDrawn = true;
            return {shown->texture, nullptr, shown->width, shown->height};
        }
        sizes[sprite.id].drawn = bucket;
    }
    ++stats.spriteCacheMisses;
    ++stats.svgRasterisations;
    FlushBatch();  // a new entry may evict the texture the pending batch draws with
    // The first size asked for in a bucket sets its raster: a sprite that keeps its size is
    // drawn pixel for pixel, one that scales slowly is drawn at most a bucket step off.
    int w = std::max(1, static_cast<int>(std::lround(native.x * scale)));
    int h = std::max(1, static_cast<int>(std::lround(native.y * scale)));
    CachedTexture entry = UploadSvg(renderer, sprite.svgText, w, h);
    if (entry.texture == nullptr) {
        // Reports once per sprite, as an undrawable file would otherwise log on each attempt.
        if (!sprite.hasLoggedDrawError) {
            LogError("Sprite file " + sprite.name + " could not be rasterised at " +
                     std::to_string(w) + "x" + std::to_string(h) + " (" + SDL_GetError() +
                     "); drawing a placeholder");
            sprite.hasLoggedDrawError = true;
        }
        return {placeholder, nullptr, 16, 16};
    }
    CachedTexture& stored = spriteCache.Insert(key, entry);
    return {stored.texture, nullptr, stored.width, stored.height};
}

// A picture whose raster would hold more pixels than the screen (a backdrop under a zoom) is
// rasterised only where it shows, with a margin so that a small move needs no new raster; its
// size changes are held like any sprite's. False when the whole raster is small enough, or the
// file's root cannot be cut to a part: the caller draws it whole.
bool Painter::DrawSvgPart(SpriteData& sprite, const Quad& quad, float pixelWidth, float pixelHeight,
                          Color color) {
    Vec2 native = sprite.nativeSize;
    float scale = SvgRasterScale(native, pixelWidth, pixelHeight);
    int w = std::max(1, static_cast<int>(std::lround(native.x * scale)));
    int h = std::max(1, static_cast<int>(std::lround(native.y * scale)));
    // Compared as doubles, as the product of two large sides could overflow an int. On a 1920 x
    // 1080 output, a 2000 x 1000 raster is drawn whole and a 3000 x 2000 one by part.
    if (static_cast<double>(w) * h <= static_cast<double>(output.width) * output.height)
        return false;
    std::optional<Rect> shown = PartInside(quad, visible);
    // Nothing of the picture is visible, so the item is done without drawing.
    if (!shown) return true;
    // Looks for a raster of that bucket that can serve: first a part that covers what is shown,
    // then the whole picture.
    auto covering = [&](int bucket) -> CachedTexture* {
        CachedTexture* part = spriteCache.Find({sprite.id, bucket, kPartKey});
        if (part != nullptr && Covers(part->part, *shown)) return part;
        return spriteCache.Find({sprite.id, bucket, {}});
    };
    int bucket = SvgBucket(scale);
    CachedTexture* texture = covering(bucket);
    std::optional<int> held = TrackSize(sizes, sprite.id, bucket, texture != nullptr);
    // Same rule as in SvgTexture: draw from the held size if a raster of it still covers the view,
    // else record that the asked one is drawn.
    if (texture == nullptr && held) {
        texture = covering(*held);
        if (texture != nullptr)
            isStandInDrawn = true;
        else
            sizes[sprite.id].drawn = bucket;
    }
    if (texture != nullptr) {
        ++stats.spriteCacheHits;
    } else {
        // Two copies showing different parts would take turns replacing each other's every
        // frame: the second is drawn from the whole raster instead.
        CachedTexture* other = spriteCache.Find({sprite.id, bucket, kPartKey});
        if (other != nullptr && other->madeFrame == frame) return false;
        texture = RasteriseSvgPart(sprite, bucket, w, h, *shown);
        if (texture == nullptr) return false;
    }
    // The raster holds just its part of the picture, so it is shown in full on the matching piece
    // of the quad.
    CopyQuad(texture->texture, texture->width, texture->height, {0, 0, 1, 1},
             SubQuad(quad, texture->part), color);
    return true;
}

CachedTexture* Painter::RasteriseSvgPart(SpriteData& sprite, int bucket, int width, int height,
                                         const Rect& shown) {
    // An eighth of the shown size on every side: a pan of that much, or a zoom out by a
    // quarter, still draws from this raster.
    constexpr float kMargin = 0.125f;
    Vec2 lo = shown.Min() - Vec2{shown.width, shown.height} * kMargin;
    Vec2 hi = shown.Max() + Vec2{shown.width, shown.height} * kMargin;
    // Rounds outwards to whole pixels and stays within the raster. For a width of 4000 showing
    // 0.25 to 0.5, the margin gives 0.21875 to 0.53125, pixels 875 to 2125.
    auto pixel = [](float f, int side, bool isUp) {
        float v = f * static_cast<float>(side);
        return std::clamp(static_cast<int>(isUp ? std::ceil(v) : std::floor(v)), 0, side);
    };
    int x0 = pixel(lo.x, width, false), x1 = pixel(hi.x, width, true);
    int y0 = pixel(lo.y, height, false), y1 = pixel(hi.y, height, true);
    if (x1 <= x0 || y1 <= y0) return nullptr;
    const float fw = static_cast<float>(width);
    const float fh = static_cast<float>(height);
    // Worked back from the whole pixels, so the part drawn matches the raster's texels exactly.
    Rect part{static_cast<float>(x0) / fw, static_cast<float>(y0) / fh,
              static_cast<float>(x1 - x0) / fw, static_cast<float>(y1 - y0) / fh};
    std::optional<std::string> text = SvgPartText(sprite.svgText, part, x1 - x0, y1 - y0);
    if (!text) return nullptr;
    ++stats.spriteCacheMisses;
    ++stats.svgRasterisations;
    FlushBatch();  // the new entry replaces one the pending batch may draw with
    CachedTexture entry = UploadSvg(renderer, *text, x1 - x0, y1 - y0);
    if (entry.texture == nullptr) return nullptr;
    entry.part = part;
    // Lets DrawSvgPart see that this frame already made a part for this sprite and bucket.
    entry.madeFrame = frame;
    return &spriteCache.Insert({sprite.id, bucket, kPartKey}, entry);
}

// A sprite drawn at one size a frame whose size keeps changing (a zoom, a pop) is drawn from the
// raster it had, scaled, until it has held a new size for a few frames; a zoom then costs one
// large raster at its end rather than one at every step of it, each a hitch and all held at
// once. Returns the bucket to draw from instead of rasterising `bucket`, if any.
std::optional<int> Painter::TrackSize(SizeTracks& tracks, uint64_t id, int bucket, bool isCached) {
    constexpr int kSettleFrames = 12;
    constexpr size_t kMaxTracked = 4096;
    // Forgetting the tracks costs at most some rasters that a held size would have spared.
    if (tracks.size() > kMaxTracked) tracks.clear();
    SizeTrack& t = tracks[id];
    // The first request for this id in a frame opens a new record. wasSingle asks whether the id
    // was also drawn in the frame before, at one size.
    if (t.frame != frame) {
        t.wasSingle = t.frame == frame - 1 && !t.isMixed;
        t.previousDrawn = t.drawn;
        t.frame = frame;
        t.asked = bucket;
        t.isMixed = false;
    } else if (bucket != t.asked) {
        t.isMixed = true;  // two sizes in one frame: two instances, each gets its own raster
    }
    t.drawn = bucket;
    // No holding when the raster is ready, when this frame or the last mixed sizes or the last did
    // not draw it, or when the size is the one drawn last.
    if (isCached || !t.wasSingle || t.isMixed || t.previousDrawn == bucket) return std::nullopt;
    if (t.wantedFrame != frame) {
        // Counted once a frame, and only for the same size in consecutive frames; a new size
        // starts again at 1. A size first asked for in frame 1 is held off through frame 11 and
        // rasterised in frame 12.
        t.heldFrames = t.wanted == bucket && t.wantedFrame == frame - 1 ? t.heldFrames + 1 : 1;
        t.wanted = bucket;
        t.wantedFrame = frame;
    }
    if (t.heldFrames >= kSettleFrames) return std::nullopt;
    t.drawn = t.previousDrawn;  // what this frame really draws, for the next one to keep using
    return t.previousDrawn;
}

Painter::TextureView Painter::BitmapTexture(SpriteData& sprite) {
    TextureKey key{sprite.id, kBitmapVariant, {}};
    if (CachedTexture* hit = spriteCache.Find(key)) {
        ++stats.spriteCacheHits;
        if (hit->version != sprite.version) {
            // Pending triangles were meant to show the old pixels, so they go out before the
            // upload. The bitmap must keep the size and format its texture was made with.
            FlushBatch();
            SDL_UpdateTexture(hit->texture, nullptr, sprite.bitmap->pixels, sprite.bitmap->pitch);
            hit->version = sprite.version;
        }
        return {hit->texture, nullptr, hit->width, hit->height};
    }
    ++stats.spriteCacheMisses;
    FlushBatch();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, sprite.bitmap);
    // Nothing is cached on failure, so the next draw tries again.
    if (texture == nullptr) return {placeholder, nullptr, 16, 16};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    int w = sprite.bitmap->w;
    int h = sprite.bitmap->h;
    CachedTexture& stored = spriteCache.Insert(
        key, {texture, nullptr, w, h, sprite.version, static_cast<size_t>(w) * h * 4});
    return {stored.texture, nullptr, stored.width, stored.height};
}

namespace {

// Lines of white coverage, aligned in a block with `margin` pixels around it.
SDL_Surface* RenderTextBlock(TTF_Font* face, const TextLayout& layout, TextAlign align, int margin,
                             int shift) {
    int w = layout.width + 2 * margin;
    int h = layout.height + 2 * margin;
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (block == nullptr) return nullptr;
    // Transparent white: AlphaOver raises just the alpha, and filtered edges blend towards white,
    // which takes the tint cleanly.
    SDL_FillRect(block, nullptr, 0x00FFFFFFu);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        // An empty line has nothing to render but keeps its height, because lines are placed by
        // index.
        if (line.text.empty()) continue;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, line.text.c_str(), {255, 255, 255, 255});
        if (glyphs == nullptr) continue;
        SDL_Surface* argb = glyphs;
        if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
            argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(glyphs);
            if (argb == nullptr) continue;
        }
        int spare = layout.width - line.width;
        int x = align == TextAlign::Left ? 0 : align == TextAlign::Right ? spare : spare / 2;
        // An outlined line is larger by the outline on each side. With outline 3, the fill starts
        // at 3 and the outlined line at 0, so the letters coincide.
        AlphaOver(block, argb, margin + x - shift,
                  margin + static_cast<int>(i) * layout.lineSkip - shift);
        SDL_FreeSurface(argb);
    }
    return block;
}

}  // namespace

Painter::TextureView Painter::TextTexture(FontData& font, const TextDraw& item, int sizePx,
                                          int outlinePx, int wrapPx) {
    // Packs all that shapes the block: size in bits 0 to 9, outline in 10 to 16, alignment from 17
    // and wrap from 19. Size 48 with outline 2 and the rest zero is 48 + 2048 = 2096. Colour is
    // absent, as it is applied when drawing.
    int64_t variant = static_cast<int64_t>(sizePx) | (static_cast<int64_t>(outlinePx) << 10) |
                      (static_cast<int64_t>(item.align) << 17) |
                      (static_cast<int64_t>(wrapPx) << 19);
    TextureKey key{font.id, variant, item.text};
    if (CachedTexture* hit = textCache.Find(key)) {
        ++stats.textCacheHits;
        return {hit->texture, hit->outline, hit->width, hit->height};
    }
    TTF_Font* face = font.At(sizePx);
    if (face == nullptr) return {};
    ++stats.textRenders;
    FlushBatch();
    TextLayout layout = LayOutText(face, item.text, wrapPx);
    SDL_Surface* fill = RenderTextBlock(face, layout, item.align, outlinePx, 0);
    SDL_Surface* outline = nullptr;
    if (outlinePx > 0) {
        // An outlined glyph is the plain glyph grown by the outline on every side.
        TTF_SetFontOutline(face, outlinePx);
        outline = RenderTextBlock(face, layout, item.align, outlinePx, outlinePx);
        // The face is shared and cached, so the outline must be cleared before it measures or
        // renders other text.
        TTF_SetFontOutline(face, 0);
    }
    CachedTexture entry;
    if (fill != nullptr) {
        entry.texture = SDL_CreateTextureFromSurface(renderer, fill);
        entry.width = fill->w;
        entry.height = fill->h;
        // An outlined text holds two textures of the same size, and both count towards the cache's
        // limit.
        entry.bytes = static_cast<size_t>(fill->w) * fill->h * 4 * (outline ? 2 : 1);
        SDL_FreeSurface(fill);
    }
    if (outline != nullptr) {
        entry.outline = SDL_CreateTextureFromSurface(renderer, outline);
        SDL_FreeSurface(outline);
    }
    for (SDL_Texture* t : {entry.texture, entry.outline}) {
        if (t == nullptr) continue;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    // Without a fill there is no entry to own the outline texture, so it is destroyed here, and
    // DrawText skips the item.
    if (entry.texture == nullptr) {
        if (entry.outline) SDL_DestroyTexture(entry.outline);
        return {};
    }
    CachedTexture& stored = textCache.Insert(key, entry);
    return {stored.texture, stored.outline, stored.width, stored.height};
}

}  // namespace engine::detail
