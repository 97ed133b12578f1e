#pragma once
// What may reach Box2D. The packaged library keeps its assertions, so a NaN, an infinity or a
// size far past any level ends the process with no line in the log. Values from assets, scripts
// and touches go through these on their way in; a non-finite one is refused, a finite one that
// is too large is clamped.

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/math/Vector.h"
#include "engine/physics/PhysicsMaterial2D.h"

namespace engine::detail {

constexpr float kMaxCoordinate = 1e5f;    // m from the origin (a body) or from its body (a shape)
constexpr float kMaxSpeed = 1e4f;         // m/s per axis
constexpr float kMaxAngularSpeed = 1e4f;  // rad/s
constexpr float kMaxMass = 1e6f;          // kg
constexpr float kMaxImpulse = 1e9f;       // N, N·s or N·m per call and axis

inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

inline std::optional<float> Bounded(float v, float limit) {
    if (!std::isfinite(v)) return std::nullopt;
    return std::clamp(v, -limit, limit);
}

inline std::optional<b2Vec2> Bounded(Vec2 v, float limit) {
    if (!IsFinite(v)) return std::nullopt;
    return b2Vec2{std::clamp(v.x, -limit, limit), std::clamp(v.y, -limit, limit)};
}

// Density (kg/m²), friction and bounciness a fixture can take.
inline bool IsSoundSurface(float density, const PhysicsMaterial2D& material) {
    auto isWithin = [](float v) { return v >= 0.0f && v <= kMaxMass; };
    return isWithin(density) && isWithin(material.friction) && isWithin(material.bounciness);
}

}  // namespace engine::detail
