#pragma once
// Pointer helpers shared by the game's touch handlers.

class InputUtil {
public:
    // Whether the pointer is over a UI element this frame (the UI ray cast hit something).
    static bool CheckTouchUI();
};
