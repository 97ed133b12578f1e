#pragma once
// Draws a DrawList with one SDL software renderer and keeps that renderer's textures: SVG
// rasters per size bucket, uploaded bitmaps, rendered text and the placeholder.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Affine2.h"
#include "engine/math/Color.h"
#include "engine/render/CameraView.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderStats.h"
#include "engine/render/detail/DrawListData.h"
#include "engine/render/detail/Stroke.h"
#include "engine/render/detail/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine::detail {

struct SpriteData;
struct FontData;

class Painter {
public:
    Painter(SDL_Renderer* renderer, size_t spriteCacheBytes, size_t textCacheBytes,
            RenderStats& stats);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void Draw(const DrawListData& list, const CameraView& camera);
    void SetSpriteCacheLimit(size_t bytes);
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

    // Texture for drawing `sprite` when its whole picture covers pixelWidth x pixelHeight.
    TextureView SpriteTexture(SpriteData& sprite, float pixelWidth, float pixelHeight);
    TextureView SvgTexture(SpriteData& sprite, float pixelWidth, float pixelHeight);
    TextureView BitmapTexture(SpriteData& sprite);
    TextureView TextTexture(FontData& font, const TextDraw& item, int sizePx, int outlinePx,
                            int wrapPx);

    SDL_Renderer* renderer;
    RenderStats& stats;
    TextureCache spriteCache;
    TextureCache textCache;
    SDL_Texture* placeholder = nullptr;
    Rect visible;  // output size, narrowed by the current clip
    int currentClip = kNoClip;
    Rect output;
    std::vector<const DrawEntry*> order;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Vec2> polygon;  // scratch: a shape's outline or a line's points, pixels
    std::vector<StrokeVertex> strokeVertices;
};

}  // namespace engine::detail
