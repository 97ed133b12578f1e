/*
 * Splits polygon outlines into convex counter-clockwise pieces and builds convex hulls. An outline
 * is first cleaned, turned counter-clockwise and checked for crossings. If it is already convex
 * and small enough it stays whole; otherwise it is cut into triangles, which are then merged back
 * into larger pieces. Until the final copy, pieces are lists of indices into one cleaned corner
 * list, so shared edges are found by comparing integers instead of coordinates. The hull code is
 * separate and accepts points in any order.
 */
#include "engine/physics/detail/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

constexpr float kWeld = 1e-4f;  // local units: corners closer than this are one corner

// Twice the signed area of triangle o-a-b, positive when b lies left of the line from o to a. For
// (0,0), (1,0), (1,1) it is 1 * 1 - 0 * 1 = 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Corner o-a-b turns left (counter-clockwise) by more than rounding.
bool TurnsLeft(Vec2 o, Vec2 a, Vec2 b) {
    // The cross product equals both edge lengths times the sine of the turn, so scaling by the
    // lengths makes the tolerance an angle, the same for tiny and huge outlines.
    const float scale = (a - o).Length() * (b - a).Length();
    return Cross(o, a, b) > 1e-6f * scale;
}

// Also true when two of the corners coincide (both sides are 0) and when the path folds straight
// back on itself.
bool IsFlat(Vec2 o, Vec2 a, Vec2 b) {
    const float scale = (a - o).Length() * (b - a).Length();
    return std::fabs(Cross(o, a, b)) <= 1e-6f * scale;
}

int Sign(float v) {
    return (v > 0.0f) - (v < 0.0f);
}

// Tests the bounding box only, so it is right only for a p already known to be on the line through
// a and b.
bool OnSegment(Vec2 p, Vec2 a, Vec2 b) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const int d1 = Sign(Cross(c, d, a)), d2 = Sign(Cross(c, d, b));
    const int d3 = Sign(Cross(a, b, c)), d4 = Sign(Cross(a, b, d));
    // Each segment has its ends strictly on opposite sides of the other. Touching ends and
    // overlaps give a zero sign and are caught below.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && OnSegment(a, c, d)) || (d2 == 0 && OnSegment(b, c, d)) ||
           (d3 == 0 && OnSegment(c, a, b)) || (d4 == 0 && OnSegment(d, a, b));
}

bool CrossesItself(const std::vector<Vec2>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a corner and would always count as meeting; the last edge
            // is also a neighbour of the first.
            const bool isAdjacent = j == i + 1 || (i == 0 && j == n - 1);
            if (isAdjacent) continue;
            if (SegmentsMeet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    }
    return false;
}

// Inside or on the border of counter-clockwise triangle abc.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Expects a counter-clockwise piece. Straight corners are accepted, because merging can leave
// some.
bool IsConvex(const std::vector<Vec2>& p, const std::vector<int>& piece) {
    const size_t n = piece.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 o = p[piece[i]], a = p[piece[(i + 1) % n]], b = p[piece[(i + 2) % n]];
        if (!TurnsLeft(o, a, b) && !IsFlat(o, a, b)) return false;
    }
    return true;
}

// Drops repeated corners (also a closing copy of the first) and corners on a straight line.
std::vector<Vec2> Clean(std::span<const Vec2> outline) {
    std::vector<Vec2> p;
    for (Vec2 v : outline)
        if (p.empty() || Vec2::Distance(v, p.back()) > kWeld) p.push_back(v);
    while (p.size() > 1 && Vec2::Distance(p.front(), p.back()) <= kWeld)
        p.pop_back();
    // Removing a corner can straighten its neighbours, and the erase makes the loop step over the
    // corner that slid into slot i, so passes repeat until one removes nothing. A fully straight
    // outline ends with two corners, which the caller rejects.
    for (bool changed = true; changed && p.size() >= 3;) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const size_t n = p.size();
            if (IsFlat(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    return p;
}

// Needs a counter-clockwise outline that does not cross itself. On failure, triangles may hold
// part of the result.
bool EarClip(const std::vector<Vec2>& p, std::vector<std::vector<int>>& triangles) {
    std::vector<int> open(p.size());
    for (size_t i = 0; i < p.size(); ++i)
        open[i] = static_cast<int>(i);
    // Each round removes exactly one corner or gives up, so the loop ends.
    while (open.size() > 3) {
        bool hasClipped = false;
        const size_t m = open.size();
        for (size_t k = 0; k < m; ++k) {
            const int i0 = open[(k + m - 1) % m], i1 = open[k], i2 = open[(k + 1) % m];
            if (IsFlat(p[i0], p[i1], p[i2])) {
                // A corner left straight by earlier ears adds no area.
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                hasClipped = true;
                break;
            }
            if (!TurnsLeft(p[i0], p[i1], p[i2])) continue;
            bool isBlocked = false;
            // A corner inside the ear or on its border blocks it, since cutting there would cover
            // area outside the outline or touch another part of it.
            for (int j : open)
                if (j != i0 && j != i1 && j != i2 && InTriangle(p[j], p[i0], p[i1], p[i2]))
                    isBlocked = true;
            if (isBlocked) continue;
            triangles.push_back({i0, i1, i2});
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
            hasClipped = true;
            break;
        }
        if (!hasClipped) return false;
    }
    if (!IsFlat(p[open[0]], p[open[1]], p[open[2]])) triangles.push_back(open);
    return true;
}

// Greedy Hertel-Mehlhorn: join neighbours across their shared edge while the result stays
// convex and small enough for Box2D.
void MergePieces(const std::vector<Vec2>& p, std::vector<std::vector<int>>& pieces,
                 size_t maxVertices) {
    for (bool hasMerged = true; hasMerged;) {
        hasMerged = false;
        for (size_t x = 0; x < pieces.size() && !hasMerged; ++x) {
            for (size_t y = x + 1; y < pieces.size() && !hasMerged; ++y) {
                const auto& a = pieces[x];
                const auto& b = pieces[y];
                // The two corners of the shared edge are counted in both pieces: two triangles
                // join into 3 + 3 - 2 = 4 corners.
                if (a.size() + b.size() - 2 > maxVertices) continue;
                for (size_t i = 0; i < a.size() && !hasMerged; ++i) {
                    const int u = a[i], v = a[(i + 1) % a.size()];
                    for (size_t j = 0; j < b.size(); ++j) {
                        // Both pieces run counter-clockwise, so a shared edge u-v in one appears
                        // as v-u in the other.
                        if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
                        std::vector<int> joined;
                        // Walks a from v round to u, then adds b's corners between u and v. Pieces
                        // {0,1,2} and {0,2,3} share edge 2-0 and give {0,1,2,3}.
                        for (size_t k = 1; k <= a.size(); ++k)
                            joined.push_back(a[(i + k) % a.size()]);
                        for (size_t k = 2; k < b.size(); ++k)
                            joined.push_back(b[(j + k) % b.size()]);
                        if (!IsConvex(p, joined)) break;
                        pieces[x] = std::move(joined);
                        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(y));
                        // Ends all the loops, because the erase shifts the pieces and invalidates
                        // b; the search then restarts from the first pair.
                        hasMerged = true;
                        break;
                    }
                }
            }
        }
    }
}

}  // namespace

// Shoelace sum: a counter-clockwise unit square gives 2, an empty outline 0.
float TwiceSignedArea(std::span<const Vec2> outline) {
    float sum = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum;
}

std::vector<Vec2> ConvexHull(std::span<const Vec2> points, float weld) {
    std::vector<Vec2> unique;
    for (Vec2 p : points) {
        bool isNear = false;
        for (Vec2 q : unique)
            isNear = isNear || (p - q).SqrLength() < weld * weld;
        if (!isNear) unique.push_back(p);
    }
    // Too few points for a hull are returned as they are, and points on one line shrink to their
    // two ends, so callers must check the size.
    if (unique.size() < 3) return unique;
    std::sort(unique.begin(), unique.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Andrew's monotone chain; <= 0 also drops points on an edge.
    std::vector<Vec2> hull(2 * unique.size());
    size_t k = 0;
    for (size_t i = 0; i < unique.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], unique[i]) <= 0.0f)
            --k;
        hull[k++] = unique[i];
    }
    // The limit keeps the way back from popping corners of the finished lower chain.
    for (size_t i = unique.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], unique[i - 1]) <= 0.0f)
            --k;
        hull[k++] = unique[i - 1];
    }
    // The way back ends on the starting point, which is already first in the list.
    hull.resize(k - 1);
    return hull;
}

bool DecomposeConvex(std::span<const Vec2> outline, int maxVertices,
                     std::vector<std::vector<Vec2>>& pieces, std::string& error) {
    pieces.clear();
    std::vector<Vec2> p = Clean(outline);
    if (p.size() < 3) {
        error = "needs at least 3 distinct corners";
        return false;
    }
    const float twiceArea = TwiceSignedArea(p);
    if (std::fabs(twiceArea) < 1e-8f) {
        error = "encloses no area";
        return false;
    }
    if (twiceArea < 0.0f) std::reverse(p.begin(), p.end());
    // Must come before the convexity test, which looks only at turns: a five-pointed star drawn in
    // one stroke turns left at every corner and would pass.
    if (CrossesItself(p)) {
        error = "crosses itself";
        return false;
    }
    std::vector<int> all(p.size());
    for (size_t i = 0; i < p.size(); ++i)
        all[i] = static_cast<int>(i);
    // A triangle is the smallest piece there is, so lower limits are raised to 3.
    const size_t limit = static_cast<size_t>(std::max(3, maxVertices));
    std::vector<std::vector<int>> indexPieces;
    if (IsConvex(p, all) && p.size() <= limit) {
        indexPieces.push_back(all);
    } else {
        if (!EarClip(p, indexPieces)) {
            error = "could not be split into convex pieces";
            return false;
        }
        MergePieces(p, indexPieces, limit);
    }
    for (const auto& piece : indexPieces) {
        auto& out = pieces.emplace_back();
        for (int i : piece)
            out.push_back(p[i]);
    }
    return true;
}

}  // namespace engine::detail
