#pragma once
// A sound player on an object: one main clip (Play / Stop / Pause, looping or not) and any
// number of overlapping one-shots. Sources set as music play their main clip on the audio
// system's single music channel, so effects never take it; starting another music source there
// stops the one before. Volume may be set every frame (fades) and is heard at once.
//
// Needs an AudioSystem in the scene; without one it logs once and stays silent and idle.

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    // A different clip stops the main clip playing now; Play starts the new one.
    void SetClip(std::shared_ptr<AudioClip> newClip);
    // 0..1, clamped.
    float Volume() const { return volume; }
    void SetVolume(float v);
    // Read at Play: changing it affects the next Play.
    bool IsLoop() const { return isLoop; }
    void SetLoop(bool loop) { isLoop = loop; }
    // Muted voices keep playing, unheard.
    bool IsMute() const { return isMute; }
    void SetMute(bool mute);
    // Plays the clip from the first frame on, and whenever the source is switched on again.
    bool IsPlayOnAwake() const { return isPlayOnAwake; }
    void SetPlayOnAwake(bool play) { isPlayOnAwake = play; }
    // Read at Play.
    bool IsMusic() const { return isMusic; }
    void SetMusic(bool music) { isMusic = music; }

    // Starts the main clip from its beginning (restarting it if playing) and lifts a pause.
    void Play();
    // Stops the main clip and every one-shot of this source.
    void Stop();
    // Holds every voice of this source where it is; UnPause (or Play) goes on.
    void Pause();
    void UnPause();
    // `volumeScale` multiplies the source volume; one-shots never loop.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    // Some voice of this source is sounding (not paused).
    bool IsPlaying() const;
    bool IsPaused() const { return isPaused; }
    // Seconds into the main clip; 0 when it is not playing.
    double Time() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    AudioSystem* System() const;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    bool isLoop = false;
    bool isMute = false;
    bool isPlayOnAwake = false;
    bool isMusic = false;
    bool isPaused = false;
    bool hasStarted = false;
    mutable bool hasWarnedNoSystem = false;
};

}  // namespace engine
