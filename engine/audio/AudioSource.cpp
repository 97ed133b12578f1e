/*
 * Keeps one source's settings and turns its calls into voice operations on the scene's
 * AudioSystem, which holds the voices themselves. The system is looked up on each call rather than
 * stored. Play and PlayOneShot ask through System(), which warns once per source when there is
 * none; the other calls then only update the source's own state.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

AudioSystem* AudioSource::System() const {
    AudioSystem* audio = GetScene().GetSystem<AudioSystem>();
    if (!audio && !hasWarnedNoSystem) {
        hasWarnedNoSystem = true;
        LogWarning("AudioSource on " + GetGameObject().Path() +
                   ": no AudioSystem in the scene, nothing plays");
    }
    return audio;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> newClip) {
    // Setting the clip it already has must not cut off the sound that is playing.
    if (newClip == clip) return;
    if (AudioSystem* audio = GetScene().GetSystem<AudioSystem>()) audio->StopVoices(*this, true);
    clip = std::move(newClip);
}

void AudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    if (AudioSystem* audio = GetScene().GetSystem<AudioSystem>()) audio->RefreshVolumes(*this);
}

void AudioSource::SetMute(bool mute) {
    isMute = mute;
    if (AudioSystem* audio = GetScene().GetSystem<AudioSystem>()) audio->RefreshVolumes(*this);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        LogWarning("AudioSource on " + GetGameObject().Path() + ": Play on a disabled source");
        return;
    }
    AudioSystem* audio = System();
    if (!audio) return;
    // Lifts the pause from one-shots still held too, so the flag and the voices agree before the
    // new main voice starts unpaused.
    UnPause();
    // Only the main voice is replaced; one-shots of this source ring on.
    audio->StopVoices(*this, true);
    if (clip) audio->StartVoice(*this, clip, 1.0f, true);
}

void AudioSource::Stop() {
    isPaused = false;
    if (AudioSystem* audio = GetScene().GetSystem<AudioSystem>()) audio->StopVoices(*this, false);
}

void AudioSource::Pause() {
    isPaused = true;
    if (AudioSystem* audio = GetScene().GetSystem<AudioSystem>()) audio->PauseVoices(*this, true);
}

void AudioSource::UnPause() {
    isPaused = false;
    if (AudioSystem* audio = GetScene().GetSystem<AudioSystem>()) audio->PauseVoices(*this, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    if (AudioSystem* audio = System())
        audio->StartVoice(*this, oneShot, std::clamp(volumeScale, 0.0f, 1.0f), false);
}

bool AudioSource::IsPlaying() const {
    AudioSystem* audio = GetScene().GetSystem<AudioSystem>();
    return audio && audio->IsSourcePlaying(*this);
}

double AudioSource::Time() const {
    AudioSystem* audio = GetScene().GetSystem<AudioSystem>();
    return audio ? audio->MainPosition(*this) : 0.0;
}

void AudioSource::Start() {
    // From here on OnEnable may start the clip itself; before this it leaves that to Start, so the
    // clip is not started twice.
    hasStarted = true;
    if (isPlayOnAwake && clip) Play();
}

void AudioSource::OnEnable() {
    // The first time waits for Start, so a loader can set the clip after adding the component.
    if (hasStarted && isPlayOnAwake && clip) Play();
}

// Ends one-shots as well and clears the pause, so a source switched on again does not come back
// paused.
void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
