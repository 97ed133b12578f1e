/*
 * Moves a Transform along straight or curved segments, with speed shaped only by the ease.
 * DoStartup joins the current position and the waypoints into `points` and measures them into a
 * table of samples. ApplyAt needs both: it turns time into an eased share of the length and looks
 * up the point at that distance.
 */
#include "engine/tween/detail/PathTween.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine::detail {

PathTween::PathTween(int64_t bornFrame, Transform& transform, std::vector<Vec3> waypoints,
                     PathType type, bool isLocal)
    : TweenCore(bornFrame),
      transform(transform),
      waypoints(std::move(waypoints)),
      type(type),
      isLocal(isLocal) {}

Vec3 PathTween::Current() const {
    return isLocal ? transform.LocalPosition() : transform.Position();
}

void PathTween::Set(Vec3 p) {
    if (isLocal) {
        transform.SetLocalPosition(p);
    } else {
        transform.SetPosition(p);
    }
}

Vec3 PathTween::PointAt(int segment, float t) const {
    const Vec3& p1 = points[segment];
    const Vec3& p2 = points[segment + 1];
    if (type == PathType::Linear) return Vec3::Lerp(p1, p2, t);
    // Uniform Catmull-Rom; the end points stand in for the missing outer neighbours.
    const Vec3& p0 = points[std::max(segment - 1, 0)];
    // With 3 points, segment 1 would need index 3 here; it is held at 2, so p3 equals p2.
    const Vec3& p3 = points[std::min<size_t>(segment + 2, points.size() - 1)];
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

void PathTween::DoStartup() {
    points.clear();
    points.push_back(Current());
    points.insert(points.end(), waypoints.begin(), waypoints.end());
    samples.clear();
    samples.push_back({0, 0.0f, 0.0});
    const int steps = type == PathType::Linear ? 1 : kResolution;
    double distance = 0.0;
    for (int s = 0; s + 1 < static_cast<int>(points.size()); ++s) {
        Vec3 previous = points[s];
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / steps;
            const Vec3 p = PointAt(s, t);
            distance += (p - previous).Length();
            samples.push_back({s, t, distance});
            previous = p;
        }
    }
    length = distance;
}

Vec3 PathTween::PointAtDistance(double d) const {
    if (points.size() < 2) return points.front();
    if (d >= length) return points.back();
    if (d <= 0.0) return points.front();
    // With 0 < d < length the result has a sample before it and is never the end. For straight
    // points (0,0), (3,4), (3,10) the distances are 0, 5, 11; d = 8 falls between 5 and 11, f is
    // 0.5 and the point is (3,7).
    auto after = std::upper_bound(samples.begin(), samples.end(), d,
                                  [](double v, const Sample& s) { return v < s.distance; });
    const Sample& b = *after;
    const Sample& a = *(after - 1);
    const double span = b.distance - a.distance;
    const float f = span > 0.0 ? static_cast<float>((d - a.distance) / span) : 0.0f;
    // The last sample of the previous segment has t = 1, which is t = 0 of this one.
    const float ta = a.segment == b.segment ? a.t : 0.0f;
    return PointAt(b.segment, ta + (b.t - ta) * f);
}

void PathTween::ApplyAt(int loop, double tau) {
    const float p = duration > 0.0 ? static_cast<float>(tau / duration) : 1.0f;
    const bool isBackward = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float e = Eased(isBackward ? 1.0f - p : p);
    if (e == 1.0f) {
        Set(points.back());
    } else if (e == 0.0f) {
        Set(points.front());
    } else {
        // An ease that overshoots 0..1 is held at the path's ends by PointAtDistance.
        Set(PointAtDistance(length * e));
    }
}

}  // namespace engine::detail
