/*
 * Turns a collider's points and radii into Box2D fixtures, refusing with a logged reason what
 * Box2D could not take. The public methods share one path: map local points through `frame` into
 * the body's space, check reach, drop what is degenerate, then hand a shape to AddShape, which
 * checks the surface values and attaches the fixture. A refused shape is skipped without an error
 * to the caller, so a collider can end up with fewer fixtures than it asked for, or none.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/detail/Box2DMath.h"
#include "engine/physics/detail/ColliderRecord.h"
#include "engine/physics/detail/ConvexDecomposition.h"
#include "engine/physics/detail/Internals.h"
#include "engine/physics/detail/PhysicsLimits.h"

namespace engine::detail {
namespace {
// Box2D divides by the area of a polygon; below this it is a sliver, not a shape.
constexpr float kMinPolygonArea = 1e-6f;

bool IsWithinReach(Vec2 p) {
    return IsFinite(p) && std::fabs(p.x) <= kMaxCoordinate && std::fabs(p.y) <= kMaxCoordinate;
}
}  // namespace

bool ShapeBuilder::IsWithinReach(std::span<const Vec2> bodyPoints, float bodyRadius) const {
    bool isWithin = std::isfinite(bodyRadius) && std::fabs(bodyRadius) <= kMaxCoordinate;
    for (Vec2 p : bodyPoints)
        isWithin = isWithin && detail::IsWithinReach(p);
    if (!isWithin)
        LogWarning(What() + ": size or offset is not a finite number within 100000 units of its " +
                   "body; no shape made");
    return isWithin;
}

// The scale is the length of the frame's axes, so a mirrored axis loses its sign: a = 2, b = 0, c
// = 0, d = -3 gives (2, 3).
ShapeBuilder::ShapeBuilder(ColliderRecord& r, const Affine2& f, const Collider2DDef& c)
    : record(r),
      frame(f),
      scale{std::sqrt(f.a * f.a + f.b * f.b), std::sqrt(f.c * f.c + f.d * f.d)},
      common(c) {}

std::string ShapeBuilder::What() const {
    return Internals::Describe(*record.owner);
}

void ShapeBuilder::AddCircle(Vec2 localCenter, float localRadius) {
    // A circle cannot become an ellipse: radius 0.5 under scale (2, 3) becomes 1.5.
    AddCircleWithBodyRadius(localCenter, localRadius * std::max(scale.x, scale.y));
}

void ShapeBuilder::AddCircleWithBodyRadius(Vec2 localCenter, float bodyRadius) {
    // Written as a negation so that NaN is refused as well.
    if (!(bodyRadius > 0.0f)) {
        LogWarning(What() + ": radius must be positive; no shape made");
        return;
    }
    const Vec2 center = frame.Apply(localCenter);
    if (!IsWithinReach(std::span(&center, 1), bodyRadius)) return;
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = bodyRadius;
    AddShape(circle);
}

void ShapeBuilder::AddPolygon(std::span<const Vec2> localPoints, float bodyRadius) {
    std::vector<Vec2> points;
    points.reserve(localPoints.size());
    for (Vec2 p : localPoints)
        points.push_back(frame.Apply(p));
    if (!IsWithinReach(points, bodyRadius)) return;
    const std::vector<Vec2> hull = ConvexHull(points, 0.5f * b2_linearSlop);
    if (hull.size() < 3 || 0.5f * TwiceSignedArea(hull) < kMinPolygonArea) {
        LogWarning(What() + ": shape is too small or flat; no shape made");
        return;
    }
    // Guards the fixed array below, and Set, which asserts on the count.
    if (hull.size() > b2_maxPolygonVertices) {
        LogWarning(What() + ": a convex piece has more than 8 corners; no shape made");
        return;
    }
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (size_t i = 0; i < hull.size(); ++i)
        vertices[i] = ToB2(hull[i]);
    b2PolygonShape polygon;
    polygon.Set(vertices, static_cast<int32>(hull.size()));
    // The rounding is added to Box2D's usual skin; a negative one counts as zero.
    polygon.m_radius = b2_polygonRadius + std::max(0.0f, bodyRadius);
    AddShape(polygon);
}

void ShapeBuilder::AddEdges(std::span<const Vec2> localPoints, float bodyRadius, bool isOneSided) {
    std::vector<Vec2> points;
    for (Vec2 p : localPoints)
        points.push_back(frame.Apply(p));
    if (!IsWithinReach(points, bodyRadius)) return;
    std::vector<b2Vec2> vertices;
    for (Vec2 p : points) {
        const b2Vec2 v = ToB2(p);
        // CreateChain asserts that neighbouring vertices are farther apart than b2_linearSlop, so
        // closer points are merged into the one before.
        if (vertices.empty() || b2Distance(v, vertices.back()) > b2_linearSlop)
            vertices.push_back(v);
    }
    if (vertices.size() < 2) {
        LogWarning(What() + ": points: needs two distinct points; no shape made");
        return;
    }
    const float radius = b2_polygonRadius + std::max(0.0f, bodyRadius);
    if (!isOneSided) {
        // Two-sided lines become one fixture per segment: four points give three edges.
        for (size_t i = 0; i + 1 < vertices.size(); ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(vertices[i], vertices[i + 1]);
            edge.m_radius = radius;
            AddShape(edge);
        }
        return;
    }
    // Box2D's chains collide on the right of their direction; ours on the left, so that ground
    // drawn left to right is solid from above. A mirrored object flips the side back.
    if (frame.Determinant() > 0.0f) std::reverse(vertices.begin(), vertices.end());
    const size_t n = vertices.size();
    // The ghost vertices continue the end segments in a straight line: (0, 0), (1, 0) gets (-1, 0)
    // before and (2, 0) after.
    const b2Vec2 before = vertices[0] + (vertices[0] - vertices[1]);
    const b2Vec2 after = vertices[n - 1] + (vertices[n - 1] - vertices[n - 2]);
    b2ChainShape chain;
    chain.CreateChain(vertices.data(), static_cast<int32>(n), before, after);
    chain.m_radius = radius;
    AddShape(chain);
}

void ShapeBuilder::AddShape(const b2Shape& shape) {
    if (!IsSoundSurface(common.density, common.material)) {
        LogWarning(What() + ": density, friction or bounciness is not a number within 0..1e6; " +
                   "no shape made");
        return;
    }
    b2FixtureDef def;
    // CreateFixture clones the shape, so the caller's local one may go out of scope afterwards.
    def.shape = &shape;
    def.density = common.density;
    def.friction = common.material.friction;
    def.restitution = common.material.bounciness;
    def.isSensor = common.isTrigger;
    // WorldImpl::RecordOf reads this pointer back in contact callbacks and queries.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&record);
    record.fixtures.push_back(record.body->CreateFixture(&def));
}

}  // namespace engine::detail
