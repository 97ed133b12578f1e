/*
 * Spaces hint points evenly, either along a many-cornered path by distance travelled (Resample) or
 * along one straight line (Segment).
 */
#include "tools/levels/HintPath.h"

#include <algorithm>
#include <cmath>

namespace HintPath {

std::vector<engine::Vec2> Resample(const std::vector<engine::Vec2>& path, float spacing,
                                   size_t maxPoints) {
    if (path.empty()) return {};
    float total = 0.0f;
    for (size_t i = 1; i < path.size(); ++i)
        total += (path[i] - path[i - 1]).Length();
    if (total <= 0.0f || spacing <= 0.0f || maxPoints < 2) return {path.front()};

    // Rounding the gaps up keeps them no wider than asked: length 10 at spacing 3 gives 4 gaps of
    // 2.5, so 5 points. With maxPoints 4 it is 3 gaps of about 3.33.
    size_t gaps = static_cast<size_t>(std::ceil(total / spacing));
    gaps = std::clamp<size_t>(gaps, 1, maxPoints - 1);
    const float step = total / static_cast<float>(gaps);

    std::vector<engine::Vec2> points{path.front()};
    float travelled = 0.0f;  // along the path up to path[i - 1]
    float nextAt = step;
    for (size_t i = 1; i < path.size() && points.size() < gaps; ++i) {
        const engine::Vec2 a = path[i - 1];
        const float length = (path[i] - a).Length();
        // One long stretch can hold several points. Stopping at `gaps` points leaves room for the
        // exact end, which is copied below so that rounding can't shift it.
        while (length > 0.0f && travelled + length >= nextAt && points.size() < gaps) {
            const float t = (nextAt - travelled) / length;
            points.push_back(engine::Vec2::Lerp(a, path[i], t));
            nextAt += step;
        }
        travelled += length;
    }
    points.push_back(path.back());
    return points;
}

std::vector<engine::Vec2> Segment(engine::Vec2 from, engine::Vec2 to, size_t count) {
    // At least two points, or the division by count - 1 would be by zero.
    count = std::max<size_t>(count, 2);
    std::vector<engine::Vec2> points;
    points.reserve(count);
    for (size_t i = 0; i < count; ++i)
        points.push_back(engine::Vec2::Lerp(from, to, static_cast<float>(i) / (count - 1)));
    return points;
}

}  // namespace HintPath
