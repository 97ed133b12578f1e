#pragma once
// The self-drawing line shared by Hint and LineAnimator: each segment in turn, the tip moves from
// its start to its end over `segmentTime` seconds of scaled game time, and every position past
// the tip is moved onto it, so the line grows from its first point. One frame per step; a
// segment of zero length passes without waiting.

#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/time/Routine.h"

namespace engine {
class Clock;
class LineRenderer;
}  // namespace engine

engine::Routine DrawLineSegments(engine::LineRenderer& line, std::vector<engine::Vec3> points,
                                 float segmentTime, const engine::Clock& clock,
                                 std::function<void(engine::Vec3)> onTip = {});
