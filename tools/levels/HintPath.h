#pragma once
// Turning a recorded path into the points of a hint line: evenly spaced along the way the ragdoll
// went, so the line draws at an even pace (it draws one segment per step).

#include <cstddef>
#include <vector>

#include "engine/math/Vector.h"

namespace HintPath {

// Points `spacing` apart along `path` by distance travelled, keeping the first and the last;
// spaced wider when that would give more than `maxPoints`. A path that never moves gives its one
// point.
std::vector<engine::Vec2> Resample(const std::vector<engine::Vec2>& path, float spacing,
                                   size_t maxPoints);

// `count` points evenly from `from` to `to`, both included (count ≥ 2).
std::vector<engine::Vec2> Segment(engine::Vec2 from, engine::Vec2 to, size_t count);

}  // namespace HintPath
