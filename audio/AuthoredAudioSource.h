#pragma once
// An engine AudioSource whose settings come from a prefab: the engine's source keeps its state
// behind setters, which the prefab loader cannot fill, so this one holds them as a definition and
// applies them before the source's first frame. Registered as "AudioSource".

#include "audio/AudioSourceDef.h"
#include "engine/audio/AudioSource.h"

class AuthoredAudioSource : public engine::AudioSource {
public:
    AudioSourceDef def;

    void Awake() override;
};
