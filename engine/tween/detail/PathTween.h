#pragma once
// A move through waypoints at constant speed along the path; private to engine/tween.
// The path starts where the object is when the tween starts.

#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/PathType.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {
class Transform;
}

namespace engine::detail {

class PathTween final : public TweenCore {
public:
    PathTween(int64_t bornFrame, Transform& transform, std::vector<Vec3> waypoints, PathType type,
              bool isLocal);

    // Samples per curved segment used to measure its length.
    static constexpr int kResolution = 10;

protected:
    void DoStartup() override;
    double Distance() const override { return length; }
    void ApplyAt(int loop, double tau) override;

private:
    struct Sample {
        int segment = 0;
        float t = 0.0f;         // within the segment
        double distance = 0.0;  // from the start of the path
    };

    Vec3 PointAt(int segment, float t) const;
    Vec3 PointAtDistance(double d) const;
    Vec3 Current() const;
    void Set(Vec3 p);

    Transform& transform;
    std::vector<Vec3> waypoints;
    PathType type;
    bool isLocal;
    std::vector<Vec3> points;  // the start position, then the waypoints
    std::vector<Sample> samples;
    double length = 0.0;
};

}  // namespace engine::detail
