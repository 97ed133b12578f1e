#pragma once
// Draws a DrawList with one SDL renderer and keeps that renderer's textures: SVG rasters per size
// bucket, uploaded bitmaps, rendered text and the placeholder. On the software renderer each item
// is its own call, pixel for pixel as the reference always drew it; on a GPU renderer every item
// becomes triangles, and a run of items on the same texture and clip goes out as one call.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Affine2.h"
#include "engine/math/Color.h"
#include "engine/render/CameraView.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderStats.h"
#include "engine/render/detail/DrawListData.h"
#include "engine/render/detail/DrawRecording.h"
#include "engine/render/detail/Stroke.h"
#include "engine/render/detail/TextureCache.h"

namespace engine::detail {

struct SpriteData;
struct FontData;

class Painter {
public:
    Painter(SDL_Renderer* renderer, bool isBatched, size_t spriteCacheBytes, size_t textCacheBytes,
            RenderStats& stats);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void Draw(const DrawListData& list, const CameraView& camera);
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
    TextureView BitmapTexture(SpriteData& sprite);
    TextureView TextTexture(FontData& font, const TextDraw& item, int sizePx, int outlinePx,
                            int wrapPx);

    SDL_Renderer* renderer;
    const bool isBatched;
    RenderStats& stats;
    TextureCache spriteCache;
    TextureCache textCache;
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
};

}  // namespace engine::detail
