#include "engine/scenerender/SkeletonDrawing.h"

#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/render/DrawList.h"
#include "engine/scenerender/detail/ResourceSprites.h"

namespace engine {
namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void AppendSkeletonToDrawList(DrawList& list, const Skeleton& skeleton, const Affine2& toTarget,
                              DrawSpace space, DrawOrder sort, Color color, int clip) {
    // Items point into the skeleton data, so one scratch list serves every skeleton.
    static std::vector<SkeletonDrawItem> items;
    skeleton.BuildDrawList(items);
    // A screen quad has its picture's top at its smaller y; skeleton pictures have it at the
    // larger y, so screen items flip their local y first.
    const Affine2 local = space == DrawSpace::Screen ? Affine2{1, 0, 0, -1, 0, 0} : Affine2{};
    for (const SkeletonDrawItem& item : items) {
        Color tint = Multiply(item.Tint, color);
        if (tint.a <= 0.0f) continue;
        Sprite sprite = detail::ResourceSprite(
            item.Sprite, {"Skeleton", skeleton.Data().Name, "attachment sprite"});
        list.Add(SpriteDraw{.sprite = std::move(sprite),
                            .transform = toTarget * item.Transform * local,
                            .size = {item.Width, item.Height},
                            .color = tint,
                            .space = space,
                            .sort = sort,
                            .clip = clip});
    }
}

void AppendSkeletonToDrawList(DrawList& list, const Skeleton& skeleton,
                              const SkeletonScreenPlacement& placement) {
    const Rect& r = placement.rect;
    Vec2 root{r.x + placement.pivot.x * r.width, r.y + placement.pivot.y * r.height};
    float ppu = placement.pixelsPerUnit;
    Affine2 toScreen{ppu, 0, 0, -ppu, root.x, root.y};
    AppendSkeletonToDrawList(list, skeleton, toScreen, DrawSpace::Screen, placement.sort,
                             placement.color, placement.clip);
}

}  // namespace engine
