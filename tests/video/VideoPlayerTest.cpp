/*
 * Checks the video player by comparing the frame number it reports with the colour it shows. SetUp
 * writes a clip of ten frames at 10 per second; each test opens a file, moves the scene's clock on
 * in steps of 1/60 s with Run and then calls ExpectFrame. The times chosen mostly fall in the
 * middle of a video frame, so rounding cannot tip the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/TestSupport.h"
#include "tests/video/TestVideo.h"

using engine::VideoPlayer;
using videotest::Codec;
using videotest::VideoSpec;

namespace {

constexpr float Frame = 1.0f / 60.0f;

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        clip = dir / "clip.avi";
        videotest::WriteVideo(clip);
        player = scene.CreateObject("CrossAds")->AddComponent<VideoPlayer>();
        player->SetOnCompleted([this] { ++completions; });
    }
    // Rounds to whole ticks, so 0.35 s is 21 ticks even if the product comes out slightly below
    // 21.
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i)
            scene.Tick(Frame);
    }
    // Which palette entry the centre pixel of the shown frame is.
    int Shown() const {
        const auto& p = player->Pixels();
        // Pixels are four bytes each, row by row. For 32 x 24 the centre starts at (12 * 32 + 16)
        // * 4 = 1600.
        size_t at =
            (static_cast<size_t>(player->Height() / 2) * player->Width() + player->Width() / 2) * 4;
        return videotest::NearestPaletteIndex({p[at], p[at + 1], p[at + 2]});
    }
    // Checks the picture as well as the counter, so a player that counts on without updating its
    // pixels fails. Frame 9 shows palette entry 1.
    void ExpectFrame(int64_t index) {
        EXPECT_EQ(player->FrameIndex(), index);
        EXPECT_EQ(Shown(), index % 8);
    }

    // Declared first and so destroyed last, after the scene and its player have gone.
    testsupport::TempDir dir;
    std::filesystem::path clip;
    engine::Scene scene;
    // Belongs to the scene's object; the test only borrows it.
    VideoPlayer* player = nullptr;
    int completions = 0;
};

TEST_F(VideoPlayerTest, OpenedFileShowsItsFirstFrameAndStates) {
    struct Case {
        const char* name;
        Codec codec;
    };
    for (const Case& c :
         {Case{"a.avi", Codec::Mpeg4}, Case{"b.mp4", Codec::Mpeg4}, Case{"c.mkv", Codec::Mjpeg}}) {
        SCOPED_TRACE(c.name);
        videotest::WriteVideo(dir / c.name, {.frameCount = 5, .codec = c.codec});
        ASSERT_TRUE(player->Open(dir / c.name));
        EXPECT_TRUE(player->IsPrepared());
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_EQ(player->Width(), 32);
        EXPECT_EQ(player->Height(), 24);
        EXPECT_DOUBLE_EQ(player->FrameRate(), 10.0);
        EXPECT_NEAR(player->Duration(), 0.5, 1e-3);
        EXPECT_EQ(player->GetSprite().NativeSize(), engine::Vec2(32, 24));
        EXPECT_EQ(player->Pixels().size(), 32u * 24u * 4u);
        EXPECT_EQ(player->Pixels()[3], 255) << "opaque";
        ExpectFrame(0);
    }
}

TEST_F(VideoPlayerTest, FramesFollowTheGameClockAtTheVideosRate) {
    ASSERT_TRUE(player->Open(clip));
    engine::Sprite shownBefore = player->GetSprite();
    // Opening does not start playback, so the clock may run without moving the video.
    Run(0.5);
    ExpectFrame(0);

    player->Play();
    Run(0.35);
    EXPECT_NEAR(player->Time(), 0.35, 1e-3);
    ExpectFrame(3);
    Run(0.1);
    ExpectFrame(4);
    EXPECT_TRUE(player->GetSprite() == shownBefore) << "renderers keep the same sprite";

    // A stopped game clock freezes the video at 0.45 s. On unscaled time it moves on from there,
    // and 0.2 s more gives 0.65 s, frame 6.
    scene.GetClock().timeScale = 0.0f;
    Run(0.5);
    ExpectFrame(4);
    player->SetUnscaledTime(true);
    Run(0.2);
    ExpectFrame(6);
}

TEST_F(VideoPlayerTest, PauseHoldsAndStopGoesBackToTheStart) {
    ASSERT_TRUE(player->Open(clip));
    player->Play();
    Run(0.25);
    player->Pause();
    Run(0.5);
    ExpectFrame(2);
    // Resumes from 0.25 s; the half second spent paused does not count.
    player->Play();
    Run(0.1);
    ExpectFrame(3);

    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Time(), 0.0);
    // No tick has run since Stop, so the first picture must be back at once.
    ExpectFrame(0);
    player->Play();
    Run(0.15);
    ExpectFrame(1);
}

TEST_F(VideoPlayerTest, EndStopsOnTheLastFrameAndCompletesOnce) {
    ASSERT_TRUE(player->Open(clip));
    player->Play();
    // Just short of the clip's one second, so completion is not due yet.
    Run(0.95);
    EXPECT_EQ(completions, 0);
    Run(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Time(), player->Duration());
    ExpectFrame(9);
    Run(1.0);
    EXPECT_EQ(completions, 1);

    // Play after the end rewinds immediately, before the next tick.
    player->Play();
    ExpectFrame(0);
    Run(0.15);
    ExpectFrame(1);
}

TEST_F(VideoPlayerTest, LoopStartsAgainAndCompletesEveryPass) {
    ASSERT_TRUE(player->Open(clip));
    player->SetLooping(true);
    player->Play();
    // Two full passes and 0.55 s of a third: two completions, frame 5.
    Run(2.55);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->Time(), 0.55, 2e-3);
    ExpectFrame(5);
}

TEST_F(VideoPlayerTest, LongFrameStepLandsWhereTheClockIs) {
    ASSERT_TRUE(player->Open(clip));
    player->SetLooping(true);
    player->Play();
    // The clock would otherwise cut the long step short. 1.25 s wraps once and leaves 0.25 s,
    // frame 2.
    scene.GetClock().maximumDeltaTime = 5.0f;
    scene.Tick(1.25f);
    EXPECT_EQ(completions, 1);
    ExpectFrame(2);
}

TEST_F(VideoPlayerTest, MalformedFilesAreLoggedAndRefused) {
    testsupport::WriteFile(dir / "empty.mp4", "");
    testsupport::WriteFile(dir / "text.mp4", "this is not a video at all\n");
    std::string noise(4096, '\0');
    // A fixed formula gives the same bytes on every run, so a failure can be repeated.
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919u) >> 3);
    testsupport::WriteFile(dir / "noise.avi", noise);
    testsupport::WriteFile(dir / "cut.avi", testsupport::ReadFile(clip).substr(0, 100));

    for (const char* name : {"missing.mp4", "empty.mp4", "text.mp4", "noise.avi", "cut.avi"}) {
        SCOPED_TRACE(name);
        // A good clip is opened first each time, so the checks also prove that a failed Open drops
        // the earlier video.
        ASSERT_TRUE(player->Open(clip));
        engine::LogCapture log;
        EXPECT_FALSE(player->Open(dir / name));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, name));
        EXPECT_FALSE(player->IsPrepared());
        EXPECT_TRUE(player->GetSprite().IsEmpty());
        EXPECT_DOUBLE_EQ(player->Duration(), 0.0);
        player->Play();
        EXPECT_FALSE(player->IsPlaying());
        Run(0.1);
    }
}

TEST_F(VideoPlayerTest, OpeningAnotherFileReplacesTheFirst) {
    auto longer = dir / "longer.mp4";
    videotest::WriteVideo(longer, {.width = 16, .height = 16, .frameCount = 20});
    ASSERT_TRUE(player->Open(clip));
    player->Play();
    // The first clip is in mid-play, so the second Open has to stop it and reset the position.
    Run(0.3);
    ASSERT_TRUE(player->Open(longer));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->File(), longer);
    EXPECT_NEAR(player->Duration(), 2.0, 1e-3);
    EXPECT_EQ(player->GetSprite().NativeSize(), engine::Vec2(16, 16));
    ExpectFrame(0);
}

TEST_F(VideoPlayerTest, FileCutShortPlaysWhatItHasAndEnds) {
    auto whole = dir / "whole.avi";
    videotest::WriteVideo(whole, {.frameCount = 60});
    std::string bytes = testsupport::ReadFile(whole);
    auto cut = dir / "cut.avi";
    // Keeps the first three quarters of the bytes, so the header survives but the last frames do
    // not.
    testsupport::WriteFile(cut, bytes.substr(0, bytes.size() * 3 / 4));
    ASSERT_TRUE(player->Open(cut));
    player->Play();
    // Longer than the full six seconds, so playback must have ended wherever the data stops. Only
    // a range is checked, as the last readable frame depends on the encoded sizes.
    Run(6.5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_GT(player->FrameIndex(), 0);
    EXPECT_LT(player->FrameIndex(), 59);
}

}  // namespace
