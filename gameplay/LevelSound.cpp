/*
 * The three public methods each pass their own clip to Play, which drops the request unless every
 * condition holds. Start looks the audio source up once, and while that pointer is null a request
 * stays silent.
 */
#include "gameplay/LevelSound.h"

#include "audio/SoundController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

void LevelSound::Start() {
    audioSource = GetGameObject().GetComponent<engine::AudioSource>();
}

void LevelSound::PlayWinSound() {
    Play(winSound);
}

void LevelSound::PlayLoseSound() {
    Play(loseSound);
}

void LevelSound::PlayLoseCollectSound() {
    Play(loseCollectSound);
}

void LevelSound::Play(const engine::AssetPath& clip) {
    SoundController* sound = SoundController::instance;
    if (!sound || !sound->isReady || !sound->SoundEnable() || clip.IsEmpty() || !audioSource)
        return;
    audioSource->PlayOneShot(engine::AudioClip::Load(clip.path));
}
