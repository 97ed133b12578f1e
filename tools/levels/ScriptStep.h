#pragma once
// One step of a level's stored solution: a pause, or a swipe a player could make (world units,
// held for `seconds` before the release).

#include <string>

#include "engine/math/Vector.h"

struct ScriptStep {
    enum class Kind { Wait, Swipe };

    Kind kind = Kind::Wait;
    double seconds = 0.0;  // the pause, or how long the swipe is held
    engine::Vec2 from;     // swipes only, world units
    engine::Vec2 to;

    static ScriptStep Wait(double seconds) { return {Kind::Wait, seconds, {}, {}}; }
    static ScriptStep Swipe(engine::Vec2 from, engine::Vec2 to, double hold) {
        return {Kind::Swipe, hold, from, to};
    }

    // The line the game's --script reads.
    std::string ScriptLine() const;
};
