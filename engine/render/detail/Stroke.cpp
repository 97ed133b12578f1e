/*
 * Turns a list of points into triangles for a thick line with joins and caps. TessellateStroke
 * runs a temporary StrokeBuilder, which first cleans the points and gives each a fraction t of the
 * path's length. It then makes one joint per point, emitting the edge vertices there along with
 * any join or cap triangles. Last, each segment becomes a quad between the joints at its two ends,
 * so all joints must exist before the first quad. Output is only ever appended to the caller's
 * vectors.
 */
#include "engine/render/detail/Stroke.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::detail {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
Vec2 LeftNormal(Vec2 d) {
    return {-d.y, d.x};
}

// The vertex pairs where a segment ends at a point and where the next one starts.
struct JointEdges {
    // At an end or a straight point both pairs are the same two vertices. At a turn they share the
    // inner vertex and differ on the outer side, where the join fills the wedge.
    int inLeft = -1, inRight = -1;
    int outLeft = -1, outRight = -1;
};

// The style is a private copy that Prepare may alter, while the vertices and indices belong to the
// caller. Points accumulate without being cleared, so one builder serves one Build.
class StrokeBuilder {
public:
    StrokeBuilder(const StrokeStyle& style, std::vector<StrokeVertex>& vertices,
                  std::vector<int>& indices)
        : style(style), vertices(vertices), indices(indices) {}

    void Build(std::span<const Vec2> input) {
        Prepare(input);
        size_t n = points.size();
        if (n < 2) return;
        size_t segmentCount = style.isLoop ? n : n - 1;
        std::vector<JointEdges> joints(n);
        for (size_t i = 0; i < n; ++i) {
            bool isEnd = !style.isLoop && (i == 0 || i == n - 1);
            joints[i] = isEnd ? EndJoint(i) : InnerJoint(i);
        }
        // A square loop of side 10 has t = 0, 0.25, 0.5 and 0.75 at its corners. Without these
        // copies the closing segment would run from 0.75 back to 0. The copies keep their
        // positions, so the outline still meets.
        if (style.isLoop) {
            // The closing segment ends at the first point with t = 1.
            joints[0].inLeft = Copy(joints[0].inLeft, 1.0f);
            joints[0].inRight = Copy(joints[0].inRight, 1.0f);
        }
        for (size_t s = 0; s < segmentCount; ++s) {
            const JointEdges& a = joints[s];
            const JointEdges& b = joints[(s + 1) % n];
            Triangle(a.outLeft, a.outRight, b.inRight);
            Triangle(a.outLeft, b.inRight, b.inLeft);
        }
    }

private:
    void Prepare(std::span<const Vec2> input) {
        // Near-duplicates are measured against the last point kept. Dropping them leaves every
        // segment long enough to have a direction.
        for (Vec2 p : input)
            if (points.empty() || Vec2::Distance(points.back(), p) > 0.01f) points.push_back(p);
        if (style.isLoop && points.size() > 2 && Vec2::Distance(points.back(), points[0]) <= 0.01f)
            points.pop_back();
        // Two points can't enclose anything, so such a loop is drawn as an open line with caps.
        if (style.isLoop && points.size() < 3) style.isLoop = false;
        size_t n = points.size();
        float total = 0.0f;
        ts.assign(n, 0.0f);
        for (size_t i = 1; i < n; ++i) {
            total += Vec2::Distance(points[i - 1], points[i]);
            ts[i] = total;
        }
        if (style.isLoop && n > 0) total += Vec2::Distance(points[n - 1], points[0]);
        for (float& t : ts)
            t = total > 0 ? t / total : 0.0f;
    }

    float HalfWidth(float t) const {
        return std::max(0.0f, style.startWidth + (style.endWidth - style.startWidth) * t) * 0.5f;
    }

    Vec2 Direction(size_t from, size_t to) const {
        return (points[to] - points[from]).Normalized();
    }

    int Emit(Vec2 p, float t) {
        vertices.push_back({p, t});
        return static_cast<int>(vertices.size()) - 1;
    }

    // The position is passed by value, so it survives a reallocation when Emit grows the vector.
    int Copy(int vertex, float t) { return Emit(vertices[vertex].position, t); }

    void Triangle(int a, int b, int c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }

    int ArcSteps(float sweep, float radius) const {
        float step = kPi / 2;
        // A chord spanning angle s strays radius * (1 - cos(s / 2)) from its arc; this solves for
        // the s that reaches the tolerance. With radius 10 and tolerance 0.3, s is about 0.49, so
        // a half turn takes 7 steps.
        if (radius > style.tolerance)
            step = 2.0f * std::acos(std::clamp(1.0f - style.tolerance / radius, -1.0f, 1.0f));
        return std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / step)), 1, 64);
    }

    // Fan from `hub` over the arc around `center` from vertex `from` turning by `sweep` radians
    // and ending exactly on vertex `to`.
    void Arc(int hub, Vec2 center, int from, int to, float sweep, float radius, float t) {
        Vec2 start = vertices[from].position - center;
        float angle0 = std::atan2(start.y, start.x);
        int steps = ArcSteps(sweep, radius);
        int previous = from;
        for (int k = 1; k <= steps; ++k) {
            float a = angle0 + sweep * static_cast<float>(k) / static_cast<float>(steps);
            int next = k == steps ? to : Emit(center + Vec2{std::cos(a), std::sin(a)} * radius, t);
            // A cap's hub is also its starting vertex, so its first step would give a triangle
            // with no area.
            if (previous != hub && next != hub) Triangle(hub, previous, next);
            previous = next;
        }
    }

    JointEdges EndJoint(size_t i) {
        bool isStart = i == 0;
        Vec2 p = points[i];
        float t = ts[i];
        float hw = HalfWidth(t);
        Vec2 d = isStart ? Direction(0, 1) : Direction(i - 1, i);
        Vec2 n = LeftNormal(d) * hw;
        int left = Emit(p + n, t);
        int right = Emit(p - n, t);
        if (style.cap == LineCap::Round) {
            // Around the back of the start or the front of the end, from one side to the other;
            // the fan hangs off a corner so that its edge is exactly the segment's end edge
            // (the rasteriser snaps vertices to pixels, so a hub in the middle would leave seams).
            if (isStart)
                Arc(left, p, left, right, Cross(n, -d) > 0 ? kPi : -kPi, hw, t);
            else
                Arc(right, p, right, left, Cross(-n, d) > 0 ? kPi : -kPi, hw, t);
        }
        return {left, right, left, right};
    }

    JointEdges InnerJoint(size_t i) {
        size_t n = points.size();
        size_t prev = (i + n - 1) % n;
        size_t next = (i + 1) % n;
        Vec2 p = points[i];
        float t = ts[i];
        float hw = HalfWidth(t);
        Vec2 dIn = Direction(prev, i);
        Vec2 dOut = Direction(i, next);
        Vec2 nIn = LeftNormal(dIn);
        Vec2 nOut = LeftNormal(dOut);
        float turn = Cross(dIn, dOut);
        float along = Vec2::Dot(dIn, dOut);

        // A path that doubles back also has a cross product near zero; the dot product keeps it
        // out of this branch.
        if (std::fabs(turn) < 1e-4f && along > 0) {
            Vec2 nm = (nIn + nOut).Normalized() * hw;
            int left = Emit(p + nm, t);
            int right = Emit(p - nm, t);
            return {left, right, left, right};
        }

        // y is down, so a positive cross product turns clockwise on screen and the outer side
        // of the turn is the left normal's side negated; the sign only has to be consistent.
        float outer = turn > 0 ? -1.0f : 1.0f;
        Vec2 miterDir = (nIn + nOut).Normalized();
        float cosHalf = Vec2::Dot(miterDir, nIn);
        // The two normals cancel when the path doubles back, leaving no usable bisector and a
        // cosHalf too small to divide by.
        bool isReversal = miterDir.SqrLength() < 0.5f || cosHalf < 1e-3f;
        if (isReversal) {
            miterDir = dIn * outer;  // any consistent direction; the join covers the turn
            cosHalf = 0.0f;
        }

        float shortest = std::min(Vec2::Distance(points[prev], p), Vec2::Distance(p, points[next]));
        float innerDist = cosHalf > 0 ? hw / cosHalf : hw;
        // The inner corner lies back along both segments; the cap stops it from passing the far
        // end of the shorter one.
        innerDist = std::min(innerDist, std::sqrt(hw * hw + shortest * shortest));
        // For (0,0), (10,0), (10,10) and width 4, the inner corner is (8,2), the outer vertices
        // are (10,-2) and (12,0), and a miter tip would be (12,-2).
        int inner = Emit(isReversal ? p : p - miterDir * outer * innerDist, t);
        int outIn = Emit(p + nIn * (outer * hw), t);
        int outOut = Emit(p + nOut * (outer * hw), t);

        switch (style.join) {
            case LineJoin::Round: {
                Vec2 a = nIn * outer;
                Vec2 b = nOut * outer;
                float sweep = std::atan2(Cross(a, b), Vec2::Dot(a, b));
                // Opposite normals leave the sign of the half turn undecided, so it is chosen to
                // bulge forward, past the point.
                if (isReversal) sweep = Cross(a, dIn) > 0 ? kPi : -kPi;
                Arc(inner, p, outIn, outOut, sweep, hw, t);
                break;
            }
            case LineJoin::Miter:
                // The ratio grows with the turn: a right angle gives about 1.41, and a limit of 4
                // is reached near 151 degrees.
                if (!isReversal && 1.0f / cosHalf <= style.miterLimit) {
                    int tip = Emit(p + miterDir * (outer * hw / cosHalf), t);
                    Triangle(inner, outIn, tip);
                    Triangle(inner, tip, outOut);
                    break;
                }
                [[fallthrough]];
            case LineJoin::Bevel:
                Triangle(inner, outIn, outOut);
                break;
        }

        // Puts the outer vertices on the left or right to match the turn, so that quads always
        // join left to left.
        if (outer > 0) return {outIn, inner, outOut, inner};
        return {inner, outIn, inner, outOut};
    }

    StrokeStyle style;
    std::vector<StrokeVertex>& vertices;
    std::vector<int>& indices;
    std::vector<Vec2> points;
    std::vector<float> ts;
};

}  // namespace

void TessellateStroke(std::span<const Vec2> points, const StrokeStyle& style,
                      std::vector<StrokeVertex>& vertices, std::vector<int>& indices) {
    StrokeBuilder(style, vertices, indices).Build(points);
}

}  // namespace engine::detail
