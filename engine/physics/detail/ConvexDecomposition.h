#pragma once
// Geometry for polygon colliders: hulls and splitting outlines into convex pieces.

#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine::detail {

// Twice the signed area; positive for counter-clockwise outlines.
float TwiceSignedArea(std::span<const Vec2> outline);

// Counter-clockwise convex hull; points closer than `weld` to a kept one and points on a hull
// edge are dropped.
std::vector<Vec2> ConvexHull(std::span<const Vec2> points, float weld);

// Splits a simple outline (either winding) into counter-clockwise convex pieces of at most
// `maxVertices` corners that together cover it. Returns false, with `error` naming the problem,
// for fewer than three distinct corners, no area, or an outline that crosses itself.
bool DecomposeConvex(std::span<const Vec2> outline, int maxVertices,
                     std::vector<std::vector<Vec2>>& pieces, std::string& error);

}  // namespace engine::detail
