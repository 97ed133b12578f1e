#pragma once
// What a running script needs from the game it drives. The host implements it over the real
// input path, camera, UI and level play; tests may implement it with a fake.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyState.h"
#include "engine/math/Vector.h"

namespace engine {

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // Pointer events in screen pixels (y down), delivered through the same path as a real touch.
    virtual void PointerDown(Vec2 screen) = 0;
    virtual void PointerMove(Vec2 screen) = 0;
    virtual void PointerUp(Vec2 screen) = 0;
    // A key press, delivered through the same path as a real key.
    virtual void KeyDown(Key key) = 0;
    virtual Vec2 WorldToScreen(Vec2 world) = 0;
    // True/false for a condition the game knows ("screen Win", "level won"), nothing otherwise.
    virtual std::optional<bool> Condition(std::string_view condition) = 0;
    // The on-screen centre of the object at a name path, when it exists and is shown.
    virtual std::optional<Vec2> ScreenPositionOf(std::string_view namePath) = 0;
    // The loaded level's stored solution as script lines (JSON), or nothing without a level.
    virtual std::optional<std::vector<std::string>> SolutionSteps() = 0;
    virtual void Screenshot(const std::string& file) = 0;
    virtual void Dump(const std::string& file) = 0;
};

}  // namespace engine
