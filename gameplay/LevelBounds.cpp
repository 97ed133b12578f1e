/*
 * Finds the rectangle a level is painted in and keeps a view centre inside it. Drawn picks the
 * backdrop among the direct children and converts its corners to world space; ClampCenter then
 * treats each axis on its own.
 */
#include "gameplay/LevelBounds.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scenerender/SpriteRenderer.h"

namespace {

engine::Rect WorldRect(const engine::SpriteRenderer& sprite) {
    const engine::Transform& transform = sprite.GetTransform();
    const engine::Vec2 size = sprite.Size();
    // The pivot is a fraction of the size: width 4 with pivot 0.5 spans local x from -2 to 2.
    const engine::Vec2 pivot = sprite.Pivot();
    // Backdrops are never turned, so the two opposite corners span the rectangle.
    const engine::Vec2 a = transform.TransformPoint({-pivot.x * size.x, -pivot.y * size.y});
    const engine::Vec2 b =
        transform.TransformPoint({(1.0f - pivot.x) * size.x, (1.0f - pivot.y) * size.y});
    // A negative scale swaps the corners, hence the min and max.
    return engine::Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                                    {std::max(a.x, b.x), std::max(a.y, b.y)});
}

float ClampAxis(float center, float half, float min, float max) {
    // Also keeps std::clamp valid, as its low limit must not exceed its high one. For bounds 0 to
    // 10, half 3 limits the centre to 3 to 7, while half 6 gives 5.
    if (2.0f * half >= max - min) return (min + max) * 0.5f;
    return std::clamp(center, min + half, max - half);
}

}  // namespace

namespace LevelBounds {

std::optional<engine::Rect> Drawn(const engine::GameObject& level) {
    const engine::SpriteRenderer* backdrop = nullptr;
    for (const engine::GameObject* child : level.Children()) {
        const auto* sprite = child->GetComponent<engine::SpriteRenderer>();
        // The strict comparison keeps the earlier child on a tie.
        if (sprite && (!backdrop || sprite->SortingOrder() < backdrop->SortingOrder()))
            backdrop = sprite;
    }
    if (!backdrop) return std::nullopt;
    return WorldRect(*backdrop);
}

engine::Vec2 ClampCenter(engine::Vec2 center, engine::Vec2 halfExtents,
                         const engine::Rect& bounds) {
    const engine::Vec2 min = bounds.Min();
    const engine::Vec2 max = bounds.Max();
    return {ClampAxis(center.x, halfExtents.x, min.x, max.x),
            ClampAxis(center.y, halfExtents.y, min.y, max.y)};
}

}  // namespace LevelBounds
