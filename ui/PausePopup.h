#pragma once
// The pause popup over a level: resume, restart the level, level select, home, and the sound and
// music switches. While it is open game time stands still (time scale 0: the clock, physics, the
// traps, routines and game-time delays); the popup and its buttons run on real time.
//
// Opened by the play screen's pause button, and by the window losing the focus or the app going
// to the background while a level is being played.
//
//   resume (and the back key)   closes; game time runs again
//   restart                     under the fade curtain: closes, reloads the level (no loss)
//   level select, home          under the fade curtain: closes, leaves the level for that screen
//
// Presses are dropped while the curtain moves or the popup is closing, so one choice is made.

#include "engine/assets/AssetPath.h"
#include "ui/BasePopup.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class BaseUI;

class PausePopup : public BasePopup {
public:
    // Authored (layout).
    engine::GameObject* btnResume = nullptr;
    engine::GameObject* btnRestart = nullptr;
    engine::GameObject* btnSelectLevel = nullptr;
    engine::GameObject* btnHome = nullptr;
    engine::GameObject* btnSound = nullptr;
    engine::GameObject* btnMusic = nullptr;
    engine::Image* soundImage = nullptr;
    engine::AssetPath soundEnableSprite, soundDisableSprite;
    engine::Image* musicImage = nullptr;
    engine::AssetPath musicEnableSprite, musicDisableSprite;

    using BasePopup::OnClose;
    using BasePopup::OnOpen;
    void OnOpen() override;
    // Every way out (resume, restart, leaving, the back key) runs game time again.
    void OnClose(Callback<> nextAction) override;

    void OnClickResume();
    void OnClickRestart();
    void OnClickSelectLevel();
    void OnClickHome();
    void OnClickSound();
    void OnClickMusic();

    bool IsGameTimeStopped() const { return isTimeStopped; }

    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    bool IsBusy() const;
    void OpenIfPlaying();
    void Leave(BaseUI* destination);
    void StopGameTime();
    void RunGameTime();
    void UpdateFaces();

    float timeScaleBefore = 1.0f;
    bool isTimeStopped = false;
};
