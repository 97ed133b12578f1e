#pragma once
// Static access to the primary pointer and the keys for game code:
//
//   if (Input::GetPointerDown()) start = camera.ScreenToWorld(Input::PointerPosition());
//
//   if (Input::GetKeyDown(Key::Back)) GoBackOneStep();
//
// Reads the states the host installed with SetState and SetKeyState (idle defaults otherwise).

#include "engine/input/KeyState.h"
#include "engine/math/Vector.h"

namespace engine {

class PointerState;

class Input {
public:
    // Went down / is held / was released during this frame.
    static bool GetPointerDown();
    static bool GetPointer();
    static bool GetPointerUp();
    // Screen pixels, y down.
    static Vec2 PointerPosition();
    static bool IsPointerOverUI();
    static void SetPointerOverUI(bool over);

    // Only the primary pointer is ever reported; the flag is kept for code that switches it.
    static bool IsMultiTouchEnabled() { return isMultiTouchEnabled; }
    static void SetMultiTouchEnabled(bool enabled) { isMultiTouchEnabled = enabled; }

    // Went down during this frame.
    static bool GetKeyDown(Key key);

    static PointerState& State();
    static KeyState& Keys();
    // nullptr goes back to the default state.
    static void SetState(PointerState* state);
    static void SetKeyState(KeyState* state);

private:
    static inline bool isMultiTouchEnabled = false;
};

}  // namespace engine
