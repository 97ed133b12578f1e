#pragma once
// A small change to every swipe of a solution, as a player's hand would make it: the drag turned
// a few degrees, the release a few frames early or late. A solution that only wins unchanged is
// luck, not a puzzle.

#include <string>
#include <vector>

struct ScriptStep;

struct SwipeVariant {
    float turnDegrees = 0.0f;  // counter-clockwise, around the swipe's start point
    int releaseFrames = 0;     // later (+) or earlier (−) release, in 60 Hz frames

    // "as stored", "turned +3°", "released 2 frames early", ...
    std::string Name() const;
    bool IsNone() const { return turnDegrees == 0.0f && releaseFrames == 0; }
    ScriptStep Apply(const ScriptStep& step) const;

    // The four variants a robust solution must also win with: ±3° and ±2 frames.
    static std::vector<SwipeVariant> Robust();
};
