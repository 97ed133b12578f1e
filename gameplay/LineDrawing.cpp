/*
 * A coroutine walks the points in pairs and yields after each step; fewer than two points finish
 * at once.
 */
#include "gameplay/LineDrawing.h"

#include <algorithm>

#include "engine/scenerender/LineRenderer.h"
#include "engine/time/Clock.h"

namespace {
// Closer than this the tip has reached the segment's end.
constexpr float kArrivedSqrDistance = 9.99999944e-11f;

float SqrDistance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = b - a;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
}  // namespace

// The points come by value because the routine outlives the call, while the line and the clock are
// references that must stay alive until it ends.
engine::Routine DrawLineSegments(engine::LineRenderer& line, std::vector<engine::Vec3> points,
                                 float segmentTime, const engine::Clock& clock,
                                 std::function<void(engine::Vec3)> onTip) {
    const int count = static_cast<int>(points.size());
    for (int i = 0; i + 1 < count; ++i) {
        const engine::Vec3 a = points[i];
        const engine::Vec3 b = points[i + 1];
        const double start = clock.Time();
        engine::Vec3 tip = a;
        while (SqrDistance(tip, b) >= kArrivedSqrDistance) {
            const float elapsed = static_cast<float>(clock.Time() - start);
            // At 0.2 s of a 0.5 s segment f is 0.4. The clamp stops a long frame from
            // overshooting, and a zero time jumps straight to the end.
            const float f =
                segmentTime > 0.0f ? std::clamp(elapsed / segmentTime, 0.0f, 1.0f) : 1.0f;
            tip = engine::Vec3::Lerp(a, b, f);
            for (int j = i + 1; j < count; ++j)
                line.SetPosition(j, tip);
            if (onTip) onTip(tip);
            co_await engine::NextFrame();
        }
    }
}
