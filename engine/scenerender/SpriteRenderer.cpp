/*
 * Draws one picture as a quad, loaded from def.sprite or handed over at run time. Refresh loads
 * the path once and isLoaded records that, even when the result is empty, until SetSprite changes
 * the picture. Collect does not load; it relies on Awake or SetSprite having done so.
 */
#include "engine/scenerender/SpriteRenderer.h"

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/detail/ResourceSprites.h"

namespace engine {

SpriteRenderer::SpriteRenderer(SpriteRendererDef def)
    : Renderer(def.sorting), def(std::move(def)) {}

void SpriteRenderer::Awake() {
    // The negated test also catches NaN, which a plain <= 0 would let through.
    if (!(def.pixelsPerUnit > 0.0f)) {
        LogError("SpriteRenderer on '" + GetGameObject().Name() +
                 "': field pixelsPerUnit must be above 0; using 100");
        def.pixelsPerUnit = 100.0f;
    }
    Refresh();
}

void SpriteRenderer::SetSprite(const AssetPath& path) {
    def.sprite = path;
    isLoaded = false;
    Refresh();
}

void SpriteRenderer::SetSprite(Sprite newSprite) {
    def.sprite = {};
    sprite = std::move(newSprite);
    // Keeps Refresh from replacing the given sprite with the now empty path.
    isLoaded = true;
}

const Sprite& SpriteRenderer::GetSprite() const {
    Refresh();
    return sprite;
}

void SpriteRenderer::SetPixelsPerUnit(float ppu) {
    if (ppu > 0.0f) def.pixelsPerUnit = ppu;
}

void SpriteRenderer::Refresh() const {
    if (isLoaded) return;
    isLoaded = true;
    sprite = def.sprite.IsEmpty()
                 ? Sprite()
                 : detail::ResourceSprite(def.sprite.path,
                                          {"SpriteRenderer", GetGameObject().Name(), "sprite"});
}

Vec2 SpriteRenderer::Size() const {
    Refresh();
    return SizeOf(sprite.IsEmpty() ? Vec2{} : sprite.NativeSize());
}

// For a 200 by 100 picture, size {3, 0} gives {3, 1.5}, and {0, 0} at 100 pixels per unit gives
// {2, 1}.
Vec2 SpriteRenderer::SizeOf(Vec2 native) const {
    if (def.size.x > 0 && def.size.y > 0) return def.size;
    // Without a native size there is no aspect, and the divisions below could divide by zero.
    if (native.x <= 0 || native.y <= 0) return def.size;
    if (def.size.x > 0) return {def.size.x, def.size.x * native.y / native.x};
    if (def.size.y > 0) return {def.size.y * native.x / native.y, def.size.y};
    return native / def.pixelsPerUnit;
}

void SpriteRenderer::Collect(DrawList& list) {
    if (sprite.IsEmpty() || def.color.a <= 0.0f) return;
    Affine2 transform = GetTransform().LocalToWorld();
    // Multiplied on the right, the mirror acts in local space, before the object's own rotation
    // and scale.
    if (def.flipX || def.flipY)
        transform = transform * Affine2{def.flipX ? -1.0f : 1.0f, 0, 0, def.flipY ? -1.0f : 1.0f};
    list.Add(SpriteDraw{.sprite = sprite,
                        .transform = transform,
                        .size = SizeOf(sprite.NativeSize()),
                        .pivot = def.pivot,
                        .color = def.color,
                        .sort = Sorting()});
}

}  // namespace engine
