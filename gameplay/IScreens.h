#pragma once
// What level play asks of the UI root: the screen changes around a level, the fade curtain, the
// coin counter and its fly animation, and the popups, which it finds by class name.

#include <string_view>

#include "core/Callback.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}
class IPlayScreen;

class IScreens {
public:
    virtual ~IScreens() = default;
    virtual IPlayScreen* PlayScreen() = 0;
    // The curtain fades in, `callback` swaps screens under it, the curtain fades out.
    virtual void StartFadeScreen(Callback<> callback) = 0;
    // Runs the start-up loading overlay, then `onDone`; false (and nothing run) without one.
    virtual bool RunLoading(Callback<> onDone) = 0;
    // The main menu closes and the play screen opens (the first level after loading).
    virtual void OpenPlayScreenFromMenu() = 0;
    // The play screen closes and the win screen opens.
    virtual void OpenWinScreen() = 0;
    // Where the win screen's centre point sits, as an offset from the camera's centre in world
    // units; zero without a win screen.
    virtual engine::Vec2 WinCenterOffset() = 0;
    virtual void SetCoinText(int coins) = 0;
    virtual void SetCoinCounterShown(bool isShown) = 0;
    // Credits `coinEarned` at once, then shows the gain flying from `startPosition` (world) to
    // the counter.
    virtual void StartFlyViewCoin(engine::Vec2 startPosition, int coinEarned,
                                  Callback<> onCompleteFly) = 0;
    // The popup object of that class name under the UI root, or null.
    virtual engine::GameObject* FindPopup(std::string_view className) = 0;
};
