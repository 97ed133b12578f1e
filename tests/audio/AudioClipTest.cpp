/*
 * Exercises clip loading and playback through AudioSystem, both headless and on a device. The clip
 * tests write small sound files into a temporary folder and pass that folder to the system as its
 * assets root; others cover a missing system, a driver that will not open, and the game's own
 * sounds. The last test compares the state of sources with SDL_mixer's channels. Device tests rely
 * on SDL's dummy driver being selected through the environment before SDL opens audio.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "AudioTestFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestSupport.h"

using engine::AudioClip;
using engine::AudioSettings;
using engine::AudioSystem;
using engine::LogLevel;

namespace {

// Headless and a real (dummy-driver) device must load the same clips.
class AudioClipTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        testsupport::WriteFile(dir / "Sounds/beep.wav", audiotest::Wav(0.25));
        // Begins like a WAVE file but holds no usable chunks, so loading must fail as malformed
        // and not as missing.
        testsupport::WriteFile(dir / "Sounds/broken.wav", "RIFF....WAVEjunk");
        // The scene owns the system, and the fixture keeps only a plain pointer to it.
        audio = scene.AddSystem(std::make_unique<AudioSystem>(
            AudioSettings{.isHeadless = GetParam(), .assetsRoot = dir.Path()}));
    }
    // Declared before the scene so that it is destroyed after it: the folder is still there while
    // the audio system shuts down.
    testsupport::TempDir dir;
    engine::Scene scene;
    AudioSystem* audio = nullptr;
};

TEST_P(AudioClipTest, LoadsByResourcePathAndCaches) {
    // The parameter is true for headless, so the device must be open exactly when it is false.
    EXPECT_EQ(audio->IsDeviceOpen(), !GetParam());
    auto clip = audio->LoadClip("Sounds/beep");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->HasSound());
    EXPECT_EQ(clip->Name(), "Sounds/beep");
    // The file is made of whole frames: 0.25 s at 22050 Hz is 5512.5 frames, cut to 5512, which
    // lasts about 0.249977 s. The tolerance of 1e-4 covers that.
    EXPECT_NEAR(clip->Duration(), 0.25, 1e-4);
    EXPECT_EQ(audio->LoadClip("Sounds/beep"), clip);
    // The static Load is given no system and must find the current one by itself, then share its
    // cache.
    EXPECT_EQ(AudioClip::Load("Sounds/beep"), clip);
    EXPECT_EQ(audio->LoadClip("Sounds/beep.wav")->Duration(), clip->Duration());
}

TEST_P(AudioClipTest, MissingFileLogsOnceAndIsSilent) {
    engine::LogCapture log;
    auto clip = audio->LoadClip("Sounds/nothing");
    // A failed load gives a silent clip and not null, so it can be used like any other.
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->HasSound());
    EXPECT_EQ(clip->Duration(), 0.0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sounds/nothing"));
    // The failure is remembered too: asking again must not add a second error.
    audio->LoadClip("Sounds/nothing");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_P(AudioClipTest, MalformedFileLogsAndIsSilent) {
    engine::LogCapture log;
    auto clip = audio->LoadClip("Sounds/broken");
    EXPECT_FALSE(clip->HasSound());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.wav is malformed"));
}

INSTANTIATE_TEST_SUITE_P(Modes, AudioClipTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Headless" : "Device"; });

// With no system in the scene, the static Load still returns a silent clip and reports why.
TEST(AudioClip, LoadWithoutAudioSystemLogsAndIsSilent) {
    engine::Scene scene;
    engine::LogCapture log;
    auto clip = AudioClip::Load("Sounds/click");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->HasSound());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no audio system"));
}

TEST(AudioSystem, DeviceThatWillNotOpenRunsSilent) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::LogCapture log;
    {
        // The inner scope destroys this system before the driver setting is restored for the tests
        // that follow.
        AudioSystem audio;
        EXPECT_FALSE(audio.IsDeviceOpen());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "running silent"));
    }
    if (old) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

// The game's own clips: every one decodes, the effects are short and the music loops are long.
TEST(GameSounds, AllLoadWithSound) {
    engine::Scene scene;
    auto* audio = scene.AddSystem(std::make_unique<AudioSystem>(AudioSettings{}));
    // Created after the system, so only errors from loading the clips are counted.
    engine::LogCapture log;
    for (const char* name : {"click", "win", "lose", "hit", "fire", "electric", "water_splash",
                             "coin", "swoosh", "collect", "unlock", "spin", "pop"}) {
        auto clip = audio->LoadClip(std::string("Sounds/") + name);
        SCOPED_TRACE(name);
        EXPECT_TRUE(clip->HasSound());
        EXPECT_GT(clip->Duration(), 0.03);
        EXPECT_LT(clip->Duration(), 3.0);
    }
    for (const char* name : {"music_menu", "music_gameplay"}) {
        auto clip = audio->LoadClip(std::string("Sounds/") + name);
        SCOPED_TRACE(name);
        EXPECT_TRUE(clip->HasSound());
        EXPECT_GE(clip->Duration(), 18.0);
        EXPECT_LE(clip->Duration(), 32.0);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace

namespace {

// The dummy device plays in real time on its own thread, so a short sound would end between two
// checks on a slow enough machine. Pausing the device itself (the mixer is not told) stops it
// pulling sound, and every channel stays where it is until the device closes.
void HoldTheDevice() {
    // Only devices that report they are playing are paused; other ids are left alone.
    for (SDL_AudioDeviceID id = 1; id < 32; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) SDL_PauseAudioDevice(id, 1);
}

// On a real device the mixer's channels follow the tracked voices.
TEST(AudioSystemDevice, MixerFollowsTheTrackedState) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "tone.wav", audiotest::Wav(0.5));
    engine::Scene scene;
    auto* audio =
        scene.AddSystem(std::make_unique<AudioSystem>(AudioSettings{.assetsRoot = dir.Path()}));
    ASSERT_TRUE(audio->IsDeviceOpen());
    // Has to come after the system has opened its device and before the first Play, or the short
    // tone could run out between checks.
    HoldTheDevice();
    auto* effects = scene.CreateObject("Effects")->AddComponent<engine::AudioSource>();
    auto* music = scene.CreateObject("Music")->AddComponent<engine::AudioSource>();
    music->SetMusic(true);
    music->SetLoop(true);
    music->SetClip(audio->LoadClip("tone"));
    music->SetVolume(0.5f);

    music->Play();
    effects->PlayOneShot(audio->LoadClip("tone"));
    EXPECT_EQ(Mix_Playing(0), 1);  // the music channel
    // Mix_Playing(-1) counts the channels in use, and paused ones still count.
    EXPECT_EQ(Mix_Playing(-1), 2);
    // Passing -1 as the volume only reads it. Half of the mixer's maximum of 128 is 64.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

    audio->SetPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 2);
    // The effect now has two reasons to be silent, its own pause and the system's. Lifting the
    // system's pause may resume only the music, which leaves one channel paused.
    effects->Pause();
    audio->SetPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 1);  // still held by its source
    effects->Stop();
    EXPECT_EQ(Mix_Playing(-1), 1);

    music->SetMute(true);
    // Muting brings the channel's volume to zero, overriding the 0.5 set earlier.
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    music->Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
