/*
 * Passes the authored settings to the engine source through its setters, then gives it the main
 * clip if one is named.
 */
#include "audio/AuthoredAudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"

void AuthoredAudioSource::Awake() {
    SetVolume(def.volume);
    SetLoop(def.isLoop);
    SetMute(def.isMute);
    SetPlayOnAwake(def.isPlayOnAwake);
    SetMusic(def.isMusic);
    if (def.clip.IsEmpty()) return;
    // Without an audio system in the scene, the clip is loaded directly from its path.
    if (auto* audio = GetScene().GetSystem<engine::AudioSystem>()) {
        SetClip(audio->LoadClip(def.clip.path));
    } else {
        SetClip(engine::AudioClip::Load(def.clip.path));
    }
}
