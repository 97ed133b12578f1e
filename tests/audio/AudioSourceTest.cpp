/*
 * Drives AudioSource components through scene ticks and compares what they report with the list of
 * voices the AudioSystem tracks. The clips are made from just a name and a length, so the tests
 * are about timing and bookkeeping, not sound data. The tests advance time only by ticking the
 * scene in steps of 1/60 s, mostly through Run, so positions follow simulated time and not the
 * real clock. Voices are listed in the order they started, which the checks by index depend on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

using engine::AudioClip;
using engine::AudioSettings;
using engine::AudioSource;
using engine::AudioSystem;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Every case runs headless and on the dummy device: the tracked state must not differ.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        audio =
            scene.AddSystem(std::make_unique<AudioSystem>(AudioSettings{.isHeadless = GetParam()}));
        source = scene.CreateObject("Player")->AddComponent<AudioSource>();
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame, so a product that lands just
    // below an integer does not lose one: 0.45 s gives 27 frames and 0.25 s gives 15.
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i)
            scene.Tick(Frame);
    }
    AudioSource* MakeSource(const char* name) {
        return scene.CreateObject(name)->AddComponent<AudioSource>();
    }

    engine::Scene scene;
    AudioSystem* audio = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> half = std::make_shared<AudioClip>("half", 0.5);
    std::shared_ptr<AudioClip> second = std::make_shared<AudioClip>("second", 1.0);
};

TEST_P(AudioSourceTest, NonLoopingClipStopsAfterItsDuration) {
    source->SetClip(half);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->Time(), 0.0);
    Run(0.45);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.45, 1e-3);
    // Now 33 frames, or 0.55 s, have passed, beyond the clip's 0.5 s. The voice leaves the list
    // and the source's time returns to 0 instead of staying at the end.
    Run(0.1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->Time(), 0.0);
    EXPECT_TRUE(audio->Playing().empty());
}

// A sound started during a frame's updates is heard from the end of that frame on.
class PlayInUpdate : public engine::Component {
public:
    std::shared_ptr<AudioClip> clip;
    // Expects an AudioSource on the same object, since the result of GetComponent is used
    // directly. The flag limits it to one sound however many frames run.
    void Update() override {
        if (!hasPlayed) GetGameObject().GetComponent<AudioSource>()->PlayOneShot(clip);
        hasPlayed = true;
    }
    bool hasPlayed = false;
};

TEST_P(AudioSourceTest, TheFrameASoundStartsInDoesNotCount) {
    source->GetGameObject().AddComponent<PlayInUpdate>()->clip = half;
    scene.Tick(Frame);
    // An ASSERT, so the test ends here instead of indexing an empty list below.
    ASSERT_EQ(audio->Playing().size(), 1u);
    EXPECT_DOUBLE_EQ(audio->Playing()[0].position, 0.0);
    scene.Tick(Frame);
    EXPECT_NEAR(audio->Playing()[0].position, Frame, 1e-6);
}

TEST_P(AudioSourceTest, LoopingClipWrapsAround) {
    source->SetClip(half);
    source->SetLoop(true);
    source->Play();
    Run(1.2);
    EXPECT_TRUE(source->IsPlaying());
    // 1.2 s in a 0.5 s clip is two full passes and 0.2 s of the third.
    EXPECT_NEAR(source->Time(), 0.2, 1e-3);
    ASSERT_EQ(audio->Playing().size(), 1u);
    EXPECT_TRUE(audio->Playing()[0].isLoop);
}

TEST_P(AudioSourceTest, OneShotsOverlapAndStopEndsThemAll) {
    source->SetVolume(0.5f);
    source->PlayOneShot(half, 0.5f);
    Run(0.25);
    source->PlayOneShot(half);
    source->PlayOneShot(second);
    auto playing = audio->Playing();
    ASSERT_EQ(playing.size(), 3u);
    // A one-shot's own scale multiplies the source's volume: 0.5 * 0.5 = 0.25. Without a scale the
    // source's 0.5 applies unchanged.
    EXPECT_FLOAT_EQ(playing[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(playing[1].volume, 0.5f);
    // The first voice would be at 0.55 s of 0.5 and is gone; the other two are only 0.3 s in.
    Run(0.3);  // the first one has run out
    EXPECT_EQ(audio->Playing().size(), 2u);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(audio->Playing().empty());
}

TEST_P(AudioSourceTest, PlayRestartsAndNewClipStopsTheOld) {
    source->SetClip(second);
    source->Play();
    Run(0.5);
    // Play on a source that is already playing rewinds its voice instead of adding a second one,
    // unlike PlayOneShot.
    source->Play();
    EXPECT_DOUBLE_EQ(source->Time(), 0.0);
    EXPECT_EQ(audio->Playing().size(), 1u);
    // Setting another clip stops the old one but does not start the new one. With a null clip,
    // Play leaves the source idle.
    source->SetClip(half);
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioSourceTest, MusicVolumeFollowsEveryChange) {
    source->SetMusic(true);
    source->SetLoop(true);
    source->SetClip(second);
    source->Play();
    // Counts down to exactly 0 to show that a silent voice stays in the list and keeps playing, as
    // the size check on each step requires.
    for (int i = 10; i >= 0; --i) {
        source->SetVolume(i / 10.0f);
        scene.Tick(Frame);
        ASSERT_EQ(audio->Playing().size(), 1u);
        EXPECT_FLOAT_EQ(audio->Playing()[0].volume, i / 10.0f);
    }
    // Volume is clamped, so 2.0 is stored as 1.0. Muting then brings the voice to 0 while the
    // source still counts as playing.
    source->SetVolume(2.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(audio->Playing()[0].volume, 0.0f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_P(AudioSourceTest, OneMusicChannel) {
    AudioSource* other = MakeSource("Other");
    for (AudioSource* s : {source, other}) {
        s->SetMusic(true);
        s->SetLoop(true);
        s->SetClip(second);
    }
    source->Play();
    source->PlayOneShot(half);  // one-shots of a music source are effects
    // Starting the second music source ends the first one's music but not its one-shot. The
    // one-shot is therefore voice 0 and the new music is voice 1.
    other->Play();
    EXPECT_TRUE(source->IsPlaying());  // only its one-shot
    auto playing = audio->Playing();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_FALSE(playing[0].isMusic);
    EXPECT_TRUE(playing[1].isMusic);
    // Long enough for the 0.5 s one-shot to run out, which leaves the first source with nothing,
    // while the other source's music loops on.
    Run(0.6);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(other->IsPlaying());
}

TEST_P(AudioSourceTest, SourcePauseHoldsItsPlace) {
    source->SetClip(second);
    source->Play();
    source->PlayOneShot(half);
    Run(0.25);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // Longer than either clip, so both voices would have ended if the pause did not hold them.
    // They stay in the list at 0.25 s.
    Run(2.0);
    EXPECT_NEAR(source->Time(), 0.25, 1e-3);
    EXPECT_EQ(audio->Playing().size(), 2u);
    source->UnPause();
    Run(0.5);
    EXPECT_NEAR(source->Time(), 0.75, 1e-3);
    EXPECT_EQ(audio->Playing().size(), 1u);  // the one-shot ran out after its 0.5 s
}

TEST_P(AudioSourceTest, AppPauseHoldsEveryVoice) {
    AudioSource* music = MakeSource("Music");
    music->SetMusic(true);
    music->SetClip(second);
    music->Play();
    source->PlayOneShot(half);
    Run(0.25);
    audio->SetPaused(true);
    EXPECT_TRUE(audio->IsPaused());
    source->PlayOneShot(half);  // started while away: waits too
    Run(3.0);
    EXPECT_EQ(audio->Playing().size(), 3u);
    EXPECT_NEAR(music->Time(), 0.25, 1e-3);
    audio->SetPaused(false);
    // The music goes on from 0.25 s to 0.55 s of its 1 s. The first one-shot also reaches 0.55 s
    // and ends, but the one started during the pause is only at 0.3 s, which leaves two voices.
    Run(0.3);
    EXPECT_NEAR(music->Time(), 0.55, 1e-3);
    EXPECT_EQ(audio->Playing().size(), 2u);
}

TEST_P(AudioSourceTest, SwitchedOffOrDestroyedSourcesFallSilent) {
    source->SetClip(second);
    source->SetLoop(true);
    source->Play();
    AudioSource* other = MakeSource("Other");
    other->PlayOneShot(second);
    // Disabling stops even a looping voice at once, without a tick. Playing while disabled logs a
    // warning.
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    {
        engine::LogCapture log;
        source->Play();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "disabled"));
    }
    // The object may be gone after the tick, so the check reads the system's voice list and not
    // the other pointer.
    scene.Destroy(&other->GetGameObject());
    scene.Tick(Frame);
    EXPECT_TRUE(audio->Playing().empty());
}

TEST_P(AudioSourceTest, PlayOnAwakeWaitsForTheClip) {
    AudioSource* music = MakeSource("Music");
    // Set after AddComponent has returned, yet still in time: the start happens during the first
    // tick, when the clip is already in place.
    music->SetPlayOnAwake(true);
    music->SetClip(second);
    EXPECT_FALSE(music->IsPlaying());
    scene.Tick(Frame);
    EXPECT_TRUE(music->IsPlaying());
    // Switching the object off stops the voice, and switching it on again starts playback without
    // waiting for another tick.
    music->GetGameObject().SetActive(false);
    EXPECT_FALSE(music->IsPlaying());
    music->GetGameObject().SetActive(true);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_P(AudioSourceTest, QuitStopsEverything) {
    source->SetClip(second);
    source->Play();
    scene.Quit();
    EXPECT_TRUE(audio->Playing().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, AudioSourceTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Headless" : "Device"; });

TEST(AudioSource, WithoutAudioSystemWarnsOnceAndStaysIdle) {
    engine::Scene scene;
    auto* source = scene.CreateObject("Lonely")->AddComponent<AudioSource>();
    source->SetClip(std::make_shared<AudioClip>("x", 1.0));
    // Opened after the setup so that it counts only what the two Play calls log: one warning
    // between them.
    engine::LogCapture log;
    source->Play();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
