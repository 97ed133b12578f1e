#pragma once
// Where a level is painted, and keeping a camera's view inside it. A level's backdrop — the
// sprite among its own parts that is drawn first, behind everything — covers the whole area the
// level is painted in; past it a camera shows nothing but its flat clear colour.

#include <optional>

#include "engine/math/Vector.h"
#include "engine/render/Rect.h"

namespace engine {
class GameObject;
}

namespace LevelBounds {

// The world rectangle of the backdrop among the direct children of `level` (the sprite with the
// lowest sorting order; the first of equals), or nothing when the level has no sprite there.
std::optional<engine::Rect> Drawn(const engine::GameObject& level);

// The centre nearest to `center` at which a view reaching `halfExtents` either way stays inside
// `bounds`; on an axis where the view is wider than the bounds, their middle.
engine::Vec2 ClampCenter(engine::Vec2 center, engine::Vec2 halfExtents, const engine::Rect& bounds);

}  // namespace LevelBounds
