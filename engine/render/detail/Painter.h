#pragma once
// Draws a DrawList with one SDL renderer and keeps that renderer's textures: SVG rasters per size
// bucket, uploaded bitmaps, rendered text and the placeholder. On the software renderer each item
// is its own call, pixel for pixel as the reference always drew it; on a GPU renderer every item
// becomes triangles, and a run of items on the same texture and clip goes out as one call.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Affine2.h"
#include "engine/math/Color.h"
#include "engine/render/CameraView.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderStats.h"
#include "engine/render/detail/DrawListData.h"
#include "engine/render/detail/DrawRecording.h"
#include "engine/render/detail/GlyphAtlas.h"
#include "engine/render/detail/Stroke.h"
#include "engine/render/detail/TextureCache.h"

namespace engine::detail {

struct SpriteData;
struct FontData;

class Painter {
public:
    struct CacheLimits {
        size_t spriteBytes = 0;
        size_t textBytes = 0;
        int64_t idleFrames = 0;  // drawn frames a texture is kept unused
    };
    Painter(SDL_Renderer* renderer, bool isBatched, const CacheLimits& limits, RenderStats& stats);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Before the first Draw of a frame.
    void BeginFrame();
    void Draw(const DrawListData& list, const CameraView& camera);
    // This frame drew a sprite from a raster of another size while its size settles: the same
    // frame drawn again would come out sharper.
    bool IsStandInDrawn() const { return isStandInDrawn; }
    void SetSpriteCacheLimit(size_t bytes);
    // Batched only: each item's call is also copied into `into` (null stops).
    void Record(DrawRecording* into) { recording = into; }
    // Copies the caches' current sizes into the stats.
    void UpdateCacheStats();

    // The picture's corner at its top-left and its edges across and down, in pixels.
    struct Quad {
        Vec2 origin;
        Vec2 across;
        Vec2 down;
    };

private:
    struct TextureView {
        SDL_Texture* texture = nullptr;
        SDL_Texture* outline = nullptr;
        int width = 0;
        int height = 0;
    };

    void DrawSprite(const SpriteDraw& item, const Affine2& view);
    void DrawShape(const ShapeDraw& item, const Affine2& view);
    void DrawLine(const DrawListData& list, const StoredLine& item, const Affine2& view);
    void DrawText(const TextDraw& item, const Affine2& view);
    void DrawMesh(const DrawListData& list, const StoredMesh& item, const Affine2& view);

    bool SetClip(const DrawListData& list, int clip);
    bool IsVisible(const Rect& bounds);
    void CopyQuad(SDL_Texture* texture, int width, int height, const Rect& uv, const Quad& quad,
                  Color color);
    void FillQuad(const Quad& quad, Color color);
    void FillFan(Vec2 center, Color color);
    void Geometry(SDL_Texture* texture, int indexCount);
    void FlushBatch();
    // Batched: the quad as the software copy would place it, as two triangles.
    void CopyQuadAsTriangles(SDL_Texture* texture, const SDL_Rect& src, int width, int height,
                             const SDL_FRect& dst, const Quad& quad, SDL_Color color);

    // Texture for drawing `sprite` when its whole picture covers pixelWidth x pixelHeight.
    TextureView SpriteTexture(SpriteData& sprite, float pixelWidth, float pixelHeight);
    TextureView SvgTexture(SpriteData& sprite, float pixelWidth, float pixelHeight);
    bool DrawSvgPart(SpriteData& sprite, const Quad& quad, float pixelWidth, float pixelHeight,
                     Color color);
    CachedTexture* RasteriseSvgPart(SpriteData& sprite, int bucket, int width, int height,
                                    const Rect& shown);
    TextureView BitmapTexture(SpriteData& sprite);
    struct SizeTrack;
    using SizeTracks = std::unordered_map<uint64_t, SizeTrack>;
    std::optional<int> TrackSize(SizeTracks& tracks, uint64_t id, int bucket, bool isCached);
    TextureView TextTexture(FontData& font, const TextDraw& item, int sizePx, int outlinePx,
                            int wrapPx);

    // Batched text: the block's glyph boxes, in its pixels, and where they are in the atlas.
    struct PlacedGlyph {
        float x, y, width, height;
        float u0, v0, u1, v1;
        bool isOutline;
    };
    struct GlyphRun {
        int width = 0;
        int height = 0;
        std::vector<PlacedGlyph> glyphs;  // outlines first
    };
    void DrawTextGlyphs(FontData& font, const TextDraw& item, const std::string& textKey,
                        const Affine2& m, int sizePx, int outlinePx, int wrapPx, float unitsPerPx);
    int TextSizeToDraw(const std::string& textKey, int sizePx);
    static std::string TextKey(const FontData& font, const TextDraw& item);
    static std::string RunKey(int sizePx, const std::string& textKey);
    const GlyphRun* Glyphs(FontData& font, const TextDraw& item, const std::string& textKey,
                           int sizePx, int outlinePx, int wrapPx);
    bool LayOutGlyphs(FontData& font, const TextDraw& item, int sizePx, int outlinePx, int wrapPx,
                      GlyphRun& run);

    SDL_Renderer* renderer;
    const bool isBatched;
    RenderStats& stats;
    TextureCache spriteCache;
    TextureCache textCache;
    int64_t idleFrames;
    SDL_Texture* placeholder = nullptr;
    Rect visible;  // output size, narrowed by the current clip
    int currentClip = kNoClip;
    SDL_Rect clipArea{0, 0, -1, -1};
    Rect output;
    std::vector<const DrawEntry*> order;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Vec2> polygon;  // scratch: a shape's outline or a line's points, pixels
    std::vector<StrokeVertex> strokeVertices;
    SDL_Texture* batchTexture = nullptr;
    std::vector<SDL_Vertex> batchVertices;
    std::vector<int> batchIndices;
    DrawRecording* recording = nullptr;
    std::unique_ptr<GlyphAtlas> atlas;                    // batched only
    std::unordered_map<std::string, GlyphRun> glyphRuns;  // laid out on the atlas as it is now
    std::vector<uint32_t> codepoints;
    std::vector<size_t> codepointEnds;
    // Batched: the size buckets each SVG sprite was drawn at, and the pixel sizes of each text,
    // frame by frame.
    struct SizeTrack {
        int64_t frame = -2;
        int asked = 0;  // the first bucket asked for this frame
        int drawn = 0;  // the bucket this frame drew from
        bool isMixed = false;
        bool wasSingle = false;  // last frame drew it at one size
        int previousDrawn = 0;
        int wanted = 0;  // a new bucket, and since when it is asked for
        int64_t wantedFrame = -2;
        int heldFrames = 0;
    };
    SizeTracks sizes;
    SizeTracks textSizes;
    int64_t frame = 0;
    bool isStandInDrawn = false;
};

}  // namespace engine::detail
