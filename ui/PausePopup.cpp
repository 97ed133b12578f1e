/*
 * Runs the pause popup on top of the shared popup base: opening freezes the scene clock and
 * refreshes the switch icons, and closing or destruction restores the clock. Focus and background
 * events reach the same OnOpen as a normal opening, through OpenIfPlaying. Restarting and leaving
 * hand a callback to the fade or to the play screen, so the popup closes later, from inside that
 * callback. Stopping and restoring time share one saved scale and one flag, which keep the two
 * paired however often either is called.
 */
#include "ui/PausePopup.h"

#include "audio/SoundController.h"
#include "core/LocalStorage.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "gameplay/GameController.h"
#include "ui/GamePlay.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

namespace {

void SetFace(engine::Image* image, bool isEnabled, const engine::AssetPath& enabled,
             const engine::AssetPath& disabled) {
    if (image) image->SetSprite(isEnabled ? enabled : disabled);
}

}  // namespace

void PausePopup::Start() {
    OnButtonClick(btnResume, this, &PausePopup::OnClickResume);
    OnButtonClick(btnRestart, this, &PausePopup::OnClickRestart);
    OnButtonClick(btnSelectLevel, this, &PausePopup::OnClickSelectLevel);
    OnButtonClick(btnHome, this, &PausePopup::OnClickHome);
    OnButtonClick(btnSound, this, &PausePopup::OnClickSound);
    OnButtonClick(btnMusic, this, &PausePopup::OnClickMusic);
}

void PausePopup::OnDestroy() {
    // The clock belongs to the scene, so a popup destroyed while open must restore it, or the
    // scene would stay frozen.
    RunGameTime();
    BasePopup::OnDestroy();
}

// --- Opening and closing ---

void PausePopup::OnOpen() {
    StopGameTime();
    UpdateFaces();
    BasePopup::OnOpen(nullptr, nullptr);
}

void PausePopup::OnClose(Callback<> nextAction) {
    RunGameTime();
    BasePopup::OnClose(std::move(nextAction));
}

void PausePopup::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) OpenIfPlaying();
}

void PausePopup::OnApplicationPause(bool paused) {
    if (paused) OpenIfPlaying();
}

void PausePopup::OpenIfPlaying() {
    UIController* ui = UI();
    GamePlay* screen = ui ? ui->Find<GamePlay>("GamePlay") : nullptr;
    // A popup that is already open is left alone, but one that is still closing passes the first
    // test and may open again.
    if ((isActive && !isClosing) || !ui || ui->isFading || !screen || !screen->IsLevelInPlay())
        return;
    OnOpen();
}

void PausePopup::StopGameTime() {
    // With a scale of 1 saved, a second stop would overwrite it with 0, and RunGameTime would then
    // restore 0 and leave the game frozen.
    if (isTimeStopped) return;
    engine::Clock& clock = GetScene().GetClock();
    timeScaleBefore = clock.timeScale;
    clock.timeScale = 0.0f;
    isTimeStopped = true;
}

void PausePopup::RunGameTime() {
    if (!isTimeStopped) return;
    GetScene().GetClock().timeScale = timeScaleBefore;
    isTimeStopped = false;
}

// --- Presses ---

bool PausePopup::IsBusy() const {
    return isClosing || (UI() && UI()->isFading);
}

void PausePopup::OnClickResume() {
    if (IsBusy()) return;
    OnClose();
}

void PausePopup::OnClickRestart() {
    if (IsBusy() || !UI()) return;
    // The callback runs later, so it tests this reference before touching the popup.
    engine::Ref<PausePopup> self(this);
    UI()->StartFadeScreen([self] {
        if (!self) return;
        self->OnClose();
        if (GameController::instance) GameController::instance->RestartLevel();
    });
}

void PausePopup::Leave(BaseUI* destination) {
    if (IsBusy()) return;
    GamePlay* screen = UI() ? UI()->Find<GamePlay>("GamePlay") : nullptr;
    // Without a play screen there is nobody to call back, so the popup closes here at once instead
    // of staying open with time stopped.
    if (!screen) {
        engine::LogWarning("PausePopup: no play screen to leave");
        OnClose();
        return;
    }
    engine::Ref<PausePopup> self(this);
    screen->LeaveLevel(destination, [self] {
        if (self) self->OnClose();
    });
}

void PausePopup::OnClickSelectLevel() {
    Leave(UI() ? UI()->Find<BaseUI>("SelectLevel") : nullptr);
}

void PausePopup::OnClickHome() {
    Leave(UI() ? UI()->Find<BaseUI>("MainMenu") : nullptr);
}

void PausePopup::OnClickSound() {
    SoundController* sound = SoundController::instance;
    if (IsBusy() || !sound) return;
    sound->SetSoundEnable(!sound->SoundEnable());
    UpdateFaces();
}

void PausePopup::OnClickMusic() {
    SoundController* sound = SoundController::instance;
    if (IsBusy() || !sound) return;
    sound->SetMusicEnable(!sound->MusicEnable());
    UpdateFaces();
    // Back on, the level's own music plays, not the menu's.
    if (sound->MusicEnable()) {
        sound->PlayBackgroundSound(sound->listMusicGamePlay);
    } else {
        sound->StopBackgroundSound();
    }
}

void PausePopup::UpdateFaces() {
    const SoundController* sound = SoundController::instance;
    // Without a SoundController the icons fall back to the stored settings.
    SetFace(soundImage, sound ? sound->SoundEnable() : LocalStorage::IsSoundEnable(),
            soundEnableSprite, soundDisableSprite);
    SetFace(musicImage, sound ? sound->MusicEnable() : LocalStorage::IsMusicEnable(),
            musicEnableSprite, musicDisableSprite);
}
