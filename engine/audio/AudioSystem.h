#pragma once
// The scene's sound service over SDL2_mixer: loads and caches clips, plays the voices of every
// AudioSource, keeps one channel for music, and pauses everything while the app is away.
//
// What is playing, at which volume and how far along, is tracked here on the frame clock's
// real (unscaled) time, the same with or without a device: headless runs and a device that
// failed to open keep the full state, and only the output is missing. The mixer follows that
// state; it never leads it.
//
//   scene.AddSystem(std::make_unique<AudioSystem>(AudioSettings{.isHeadless = true}));

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneSystem.h"

namespace engine {

class AudioClip;
class AudioSource;

struct AudioSettings {
    // No device at all (--headless, tests): silent, everything else the same.
    bool isHeadless = false;
    // The folder resource paths are relative to; empty: the game's asset root (Assets::Root).
    std::filesystem::path assetsRoot;
    // Device output rate, Hz.
    int frequency = 44100;
    // Voices mixed at once, the music channel included (2..256).
    int channels = 32;
};

class AudioSystem : public SceneSystem {
public:
    explicit AudioSystem(AudioSettings settings = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The running scene's audio system, or nullptr.
    static AudioSystem* Current();

    // Whether sound is really heard (false when headless or the device would not open).
    bool IsDeviceOpen() const;
    const AudioSettings& Settings() const;

    // Cached by resource path; a missing or malformed file logs one line, once, and gives a
    // silent clip.
    std::shared_ptr<AudioClip> LoadClip(std::string_view resourcePath);

    // The app went to the background (true) or came back: every voice holds its place.
    void SetPaused(bool paused);
    bool IsPaused() const;
    void StopAll();

    struct PlayingSound {
        std::string clip;       // resource path of the clip
        float volume = 0.0f;    // what is heard: source volume × one-shot scale, 0 when muted
        double position = 0.0;  // seconds into the clip
        bool isLoop = false;
        bool isMusic = false;
        bool isPaused = false;  // paused by its source (not by SetPaused)
    };
    // Every voice in the order it started; paused voices included.
    std::vector<PlayingSound> Playing() const;

    void Update(float dt, float unscaledDt) override;
    void OnQuit() override;

private:
    friend class AudioSource;
    struct Impl;

    void StartVoice(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float volumeScale,
                    bool isMain);
    void StopVoices(const AudioSource& source, bool isMainOnly);
    void PauseVoices(const AudioSource& source, bool paused);
    void RefreshVolumes(const AudioSource& source);
    bool IsSourcePlaying(const AudioSource& source) const;
    double MainPosition(const AudioSource& source) const;

    std::unique_ptr<Impl> impl;
};

}  // namespace engine
