/*
 * Plays effects and background music through authored sources, with the two player switches
 * deciding what may start. Effects pass a common check, load their clip and play as one-shots.
 * Music changes go through a single fade record that Update advances, while ducking runs as
 * separate routines. Fade and ducking write the same background volume, so the last writer in a
 * frame wins. A duplicate instance is flagged in Awake, and the playing methods then do nothing on
 * it.
 */
#include "audio/SoundController.h"

#include <algorithm>
#include <string>

#include "core/LocalStorage.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

SoundController* SoundController::instance = nullptr;

namespace {

constexpr double FadeDuration = 2.0;
constexpr double FadeHalf = FadeDuration / 2.0;
constexpr float DuckDuration = 1.0f;
// A second of 1/60 s float frames may sum to a hair under 1.
constexpr double TimeEpsilon = 1e-5;

}  // namespace

// --- lifecycle -----------------------------------------------------------------------------

void SoundController::Awake() {
    if (instance && instance != this) {
        // The flag keeps this instance inert for as long as it still receives calls, and the
        // switches are left unread.
        isDuplicate = true;
        GetScene().Destroy(&GetGameObject());
        return;
    }
    instance = this;
    // Awake runs while the tree is being switched on, so moving out of it waits for Start.
    if (GetGameObject().Parent()) {
        isDetachPending = true;
    } else {
        GetGameObject().SetPersistent(true);
    }
    isSoundEnable = LocalStorage::IsSoundEnable();
    isMusicEnable = LocalStorage::IsMusicEnable();
}

void SoundController::Start() {
    if (isDuplicate) return;
    if (isDetachPending) {
        isDetachPending = false;
        // The object leaves its parent before it is made persistent, so persistence applies to it
        // alone.
        GetGameObject().SetParent(nullptr, true);
        GetGameObject().SetPersistent(true);
    }
    UpdateVolume();
}

void SoundController::Update() {
    if (isDuplicate || !fade) return;
    StepFade(GetScene().GetClock().DeltaTime());
}

void SoundController::OnDestroy() {
    // Only the registered instance clears the pointer, so a duplicate being destroyed leaves the
    // real one in place.
    if (instance == this) instance = nullptr;
}

// --- switches ------------------------------------------------------------------------------

void SoundController::SetSoundEnable(bool enabled) {
    isSoundEnable = enabled;
    LocalStorage::SetIsSoundEnable(enabled);
}

// Stores the choice without touching the track that is playing; UpdateSoundBackground starts or
// stops the music to match.
void SoundController::SetMusicEnable(bool enabled) {
    isMusicEnable = enabled;
    LocalStorage::SetIsMusicEnable(enabled);
}

void SoundController::UpdateVolume() {
    volSound = 1.0f;
    SetBackgroundVolume(volSound);
}

// --- effects -------------------------------------------------------------------------------

bool SoundController::CanPlayEffect() const {
    return !isDuplicate && isReady && isSoundEnable && effectSource;
}

// Prefers the scene's audio system and loads the clip directly when the scene has none. An empty
// slot is logged and gives null, which callers treat as nothing to play.
std::shared_ptr<engine::AudioClip> SoundController::LoadClip(const engine::AssetPath& clip) const {
    if (clip.IsEmpty()) {
        engine::LogWarning("SoundController on " + GetGameObject().Path() +
                           ": a clip slot is empty, nothing plays");
        return nullptr;
    }
    if (auto* audio = GetScene().GetSystem<engine::AudioSystem>())
        return audio->LoadClip(clip.path);
    return engine::AudioClip::Load(clip.path);
}

const engine::AssetPath* SoundController::PickRandom(const ClipList& list,
                                                     const char* operation) const {
    if (list.empty()) {
        engine::LogWarning("SoundController on " + GetGameObject().Path() + ": " + operation +
                           " got an empty clip list");
        return nullptr;
    }
    // The result is used as an index, so this relies on the upper bound being left out: three
    // clips give 0, 1 or 2.
    int index = engine::Random::Shared().Range(0, static_cast<int>(list.size()));
    return &list[static_cast<size_t>(index)];
}

void SoundController::PlayAudioClip(const engine::AssetPath& clip) {
    if (!CanPlayEffect()) return;
    if (auto loaded = LoadClip(clip)) effectSource->PlayOneShot(std::move(loaded), volSound);
}

void SoundController::PlayRandomAudioClip(const ClipList& list) {
    // Checked before picking, so with sound off no random number is drawn and an empty list logs
    // nothing.
    if (!CanPlayEffect()) return;
    if (const engine::AssetPath* clip = PickRandom(list, "PlayRandomAudioClip"))
        PlayAudioClip(*clip);
}

void SoundController::StopCurrentSound() {
    if (!CanPlayEffect()) return;
    effectSource->Stop();
}

void SoundController::PlayWinPopup() {
    // The music ducks even when effects are switched off: it falls during the first second and
    // rises again between seconds 3 and 4.
    ControlBGM(3.0f);
    PlayRandomAudioClip(listSoundWinPopup);
}

void SoundController::PlayLosePopup() {
    ControlBGM(3.0f);
    PlayRandomAudioClip(listSoundLosePopup);
}

void SoundController::PlaySoundWin() {
    PlayRandomAudioClip(winSound);
}
void SoundController::PlaySoundLose() {
    PlayRandomAudioClip(loseSound);
}

void SoundController::PlaySoundJump(bool isMale) {
    PlayRandomAudioClip(isMale ? jumpSoundMale : jumpSoundFemale);
}

void SoundController::PlaySoundTrap(bool isMale) {
    PlayRandomAudioClip(isMale ? trapSoundMale : trapSoundFemale);
}

void SoundController::PlaySoundDraw() {
    // A call while the sound is still playing is ignored, so repeated calls do not restart it.
    if (isDuplicate || !isSoundEnable || !drawSource || drawSource->IsPlaying()) return;
    drawSource->Play();
}

// --- music ---------------------------------------------------------------------------------

void SoundController::SetBackgroundVolume(float volume) {
    if (backgroundSource) backgroundSource->SetVolume(std::clamp(volume, 0.0f, 1.0f));
}

void SoundController::StartBackgroundClip(const ClipList& list) {
    const engine::AssetPath* clip = PickRandom(list, "PlayBackgroundSound");
    if (!clip || !backgroundSource) return;
    auto loaded = LoadClip(*clip);
    // The source is changed only after a successful load, so a failure leaves the current clip in
    // place.
    if (!loaded) return;
    backgroundSource->SetClip(std::move(loaded));
    backgroundSource->Play();
}

void SoundController::PlayBackgroundSound(const ClipList& list) {
    if (isDuplicate || !isReady || !isMusicEnable || !backgroundSource) return;
    // With no clip there is nothing to fade out, so the first track starts at once at the current
    // volume.
    if (!backgroundSource->Clip()) {
        StartBackgroundClip(list);
        return;
    }
    StartFade(FadeMidpoint::SwapClip, list);
}

// Does not look at the music switch, because it is also called right after that switch goes off.
void SoundController::StopBackgroundSound() {
    if (isDuplicate || !backgroundSource) return;
    StartFade(FadeMidpoint::StopClip, {});
}

void SoundController::UpdateSoundBackground() {
    if (!isReady) return;
    if (isMusicEnable) {
        PlayBackgroundSound(listMusicMainMenu);
    } else {
        StopBackgroundSound();
    }
}

void SoundController::StartFade(FadeMidpoint midpoint, const ClipList& list) {
    // Replaces any running fade, which starts over with the falling half. The list is copied, so a
    // temporary one may be passed.
    fade = MusicFade{
        .midpoint = midpoint, .list = list, .startFrame = GetScene().GetClock().FrameCount()};
}

void SoundController::StepFade(float dt) {
    if (fade->startFrame == GetScene().GetClock().FrameCount()) return;
    fade->elapsed += dt;
    if (!fade->isRising) {
        if (fade->elapsed < FadeHalf - TimeEpsilon) {
            SetBackgroundVolume(volSound * static_cast<float>(1.0 - fade->elapsed / FadeHalf));
            return;
        }
        SetBackgroundVolume(0.0f);
        fade->isRising = true;
        // Time beyond the half is dropped, so the rise starts from zero and each half lasts whole
        // frames.
        fade->elapsed = 0.0;
        if (fade->midpoint == FadeMidpoint::SwapClip) {
            // The clip changes while the volume is 0, so the cut is not heard.
            StartBackgroundClip(fade->list);
        } else if (backgroundSource) {
            backgroundSource->Stop();
            // Without a clip, the next PlayBackgroundSound starts directly. The rising half still
            // runs after a stop and restores the volume for that track.
            backgroundSource->SetClip(nullptr);
        }
        return;
    }
    if (fade->elapsed < FadeHalf - TimeEpsilon) {
        SetBackgroundVolume(volSound * static_cast<float>(fade->elapsed / FadeHalf));
        return;
    }
    SetBackgroundVolume(1.0f);
    fade.reset();
}

// Ducking: two untracked routines that may overlap each other and a fade.
void SoundController::ControlBGM(float delay) {
    // Ignored while the music is held down. Both routines start now, so the delay counts from this
    // call, not from the end of the fall.
    if (isDuplicate || !backgroundSource || isHeldDown) return;
    StartRoutine(DuckDown());
    StartRoutine(DuckUp(delay));
}

void SoundController::HoldBGMDown() {
    if (isDuplicate || !backgroundSource || isHeldDown) return;
    isHeldDown = true;
    StartRoutine(DuckDown());
}

// Works only after a hold, so a stray release cannot disturb the volume.
void SoundController::ReleaseBGM() {
    if (isDuplicate || !backgroundSource || !isHeldDown) return;
    isHeldDown = false;
    StartRoutine(DuckUp(0.0f));
}

// Lowers the volume in a straight line over one second and writes exactly 0 on the last step,
// whatever the frame length.
engine::Routine SoundController::DuckDown() {
    for (float t = 0.0f; t < DuckDuration - static_cast<float>(TimeEpsilon);) {
        co_await engine::NextFrame();
        t += GetScene().GetClock().DeltaTime();
        SetBackgroundVolume(t < DuckDuration - static_cast<float>(TimeEpsilon)
                                ? volSound * (1.0f - t / DuckDuration)
                                : 0.0f);
    }
}

engine::Routine SoundController::DuckUp(float delay) {
    if (delay > 0.0f) co_await engine::Wait(delay);
    // Checked after the wait: a hold that began meanwhile keeps the music down, and ReleaseBGM
    // starts its own rise.
    if (isHeldDown) co_return;
    // The rise begins at silence even if a fade has changed the volume since, and ends at exactly
    // volSound.
    SetBackgroundVolume(0.0f);
    for (float t = 0.0f; t < DuckDuration - static_cast<float>(TimeEpsilon);) {
        co_await engine::NextFrame();
        t += GetScene().GetClock().DeltaTime();
        SetBackgroundVolume(t < DuckDuration - static_cast<float>(TimeEpsilon)
                                ? volSound * t / DuckDuration
                                : volSound);
    }
}
