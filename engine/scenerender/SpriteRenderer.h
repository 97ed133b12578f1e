#pragma once
// A picture on an object: a resource path ("Sprites/Coin" → <assets>/Sprites/Coin.svg, else .png)
// or a sprite made at run time, drawn as a quad at the object's transform. It is an IColored, so
// colour and alpha tweens (fades) drive it.

#include <string>

#include "engine/assets/AssetPath.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/scenerender/Renderer.h"
#include "engine/tween/IColored.h"

namespace engine {

struct SpriteRendererDef {
    AssetPath sprite;  // empty: nothing is drawn
    Color color = kWhite;
    // Local units. Both zero: the picture's own pixel size over pixelsPerUnit. One zero: that
    // side follows the picture's aspect.
    Vec2 size;
    float pixelsPerUnit = 100.0f;  // > 0
    Vec2 pivot{0.5f, 0.5f};        // 0..1 from the picture's bottom-left, at the object's origin
    bool flipX = false;            // mirrors about the pivot
    bool flipY = false;
    DrawOrder sorting;
};

class SpriteRenderer final : public Renderer, public IColored {
public:
    explicit SpriteRenderer(SpriteRendererDef def = {});

    // The resource path shown ("" for a run-time sprite or none).
    const std::string& SpritePath() const { return def.sprite.path; }
    void SetSprite(const AssetPath& path);
    void SetSprite(Sprite sprite);
    const Sprite& GetSprite() const;

    Color GetColor() const override { return def.color; }
    void SetColor(Color color) override { def.color = color; }

    // Resolved size in local units (see SpriteRendererDef::size).
    Vec2 Size() const;
    void SetSize(Vec2 size) { def.size = size; }
    float PixelsPerUnit() const { return def.pixelsPerUnit; }
    void SetPixelsPerUnit(float ppu);
    Vec2 Pivot() const { return def.pivot; }
    void SetPivot(Vec2 pivot) { def.pivot = pivot; }
    bool FlipX() const { return def.flipX; }
    void SetFlipX(bool flip) { def.flipX = flip; }
    bool FlipY() const { return def.flipY; }
    void SetFlipY(bool flip) { def.flipY = flip; }

    void Awake() override;

private:
    friend struct detail::SceneRenderInternals;
    void Collect(DrawList& list) override;
    // Loads the authored picture on first need; the prefab loader sets the path before that,
    // and SetSprite reloads.
    void Refresh() const;
    Vec2 SizeOf(Vec2 native) const;

    SpriteRendererDef def;
    mutable Sprite sprite;
    mutable bool isLoaded = false;
};

}  // namespace engine
