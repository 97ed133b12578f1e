#pragma once
// Pointer helpers shared by the game's touch handlers.

class InputUtil {
public:
    // Whether a UI ray cast at the pointer's screen position hits any element now.
    static bool CheckTouchUI();
};
