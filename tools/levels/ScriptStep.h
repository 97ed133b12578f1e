#pragma once
// One step of a level's stored solution: a pause, a swipe a player could make (world units,
// held for `seconds` before the release), or a tap on a button by its name path (closing an
// offer that opens over the level, choosing a fly item).

#include <string>
#include <utility>

#include "engine/math/Vector.h"

struct ScriptStep {
    enum class Kind { Wait, Swipe, Tap };

    Kind kind = Kind::Wait;
    double seconds = 0.0;  // the pause, or how long the swipe is held
    engine::Vec2 from;     // swipes only, world units
    engine::Vec2 to;
    std::string target;  // taps only: "SuggestionPopup/btnClose"

    static ScriptStep Wait(double seconds) { return {Kind::Wait, seconds, {}, {}, {}}; }
    static ScriptStep Swipe(engine::Vec2 from, engine::Vec2 to, double hold) {
        return {Kind::Swipe, hold, from, to, {}};
    }
    static ScriptStep Tap(std::string target) {
        return {Kind::Tap, 0.0, {}, {}, std::move(target)};
    }

    // The line the game's --script reads.
    std::string ScriptLine() const;
};
