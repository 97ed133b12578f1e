#include "engine/scenerender/SpriteRenderer.h"

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/detail/ResourceSprites.h"

namespace engine {

SpriteRenderer::SpriteRenderer(SpriteRendererDef def)
    : Renderer(def.sorting), def(std::move(def)) {}

void SpriteRenderer::Awake() {
    if (!(def.pixelsPerUnit > 0.0f)) {
        LogError("SpriteRenderer on '" + GetGameObject().Name() +
                 "': field pixelsPerUnit must be above 0; using 100");
        def.pixelsPerUnit = 100.0f;
    }
    Refresh();
}

void SpriteRenderer::SetSprite(const AssetPath& path) {
    def.sprite = path;
    Refresh();
}

void SpriteRenderer::SetSprite(Sprite newSprite) {
    def.sprite = {};
    sprite = std::move(newSprite);
    loadedPath.clear();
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
    if (isLoaded && loadedPath == def.sprite.path) return;
    loadedPath = def.sprite.path;
    isLoaded = true;
    sprite = def.sprite.IsEmpty()
                 ? Sprite()
                 : detail::ResourceSprite(def.sprite.path,
                                          {"SpriteRenderer", GetGameObject().Name(), "sprite"});
}

Vec2 SpriteRenderer::Size() const {
    Refresh();
    Vec2 native = sprite.IsEmpty() ? Vec2{} : sprite.NativeSize();
    if (def.size.x > 0 && def.size.y > 0) return def.size;
    if (native.x <= 0 || native.y <= 0) return def.size;
    if (def.size.x > 0) return {def.size.x, def.size.x * native.y / native.x};
    if (def.size.y > 0) return {def.size.y * native.x / native.y, def.size.y};
    return native / def.pixelsPerUnit;
}

void SpriteRenderer::Collect(DrawList& list) {
    Refresh();
    if (sprite.IsEmpty() || def.color.a <= 0.0f) return;
    Affine2 flip{def.flipX ? -1.0f : 1.0f, 0, 0, def.flipY ? -1.0f : 1.0f, 0, 0};
    list.Add(SpriteDraw{.sprite = sprite,
                        .transform = GetTransform().LocalToWorld() * flip,
                        .size = Size(),
                        .pivot = def.pivot,
                        .color = def.color,
                        .sort = Sorting()});
}

}  // namespace engine
