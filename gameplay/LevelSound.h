#pragma once
// A level's own win and lose sounds, played on the audio source of the same object when the
// sound controller is ready and sound is on.

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

class LevelSound : public engine::Component {
public:
    // Authored; each optional.
    engine::AssetPath winSound;
    engine::AssetPath loseSound;
    engine::AssetPath loseCollectSound;

    engine::AudioSource* audioSource = nullptr;  // taken from this object when it starts

    void PlayWinSound();
    void PlayLoseSound();
    void PlayLoseCollectSound();

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void Play(const engine::AssetPath& clip);
};
