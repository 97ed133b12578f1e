/*
 * Checks the delays, alpha fades, rounding and image sizing of TaskUtil. The fixture builds one
 * object that holds a host, which owns the routines, and a skeleton, which logs its alpha writes.
 * The tests then step the scene in fixed frames, so a duration turns into a known frame count. A
 * shared callback raises a counter, which shows both that an action ran and that it did not run
 * twice. Rounding and image sizing need no scene and are called directly.
 */
#include "core/TaskUtil.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/IAlpha.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// At this step 0.5 s is 30 frames and 0.1 s is 6, the counts the tests below rely on.
constexpr float kFrame = 1.0f / 60.0f;

struct Host : Component {};

struct Skeleton : Component, IAlpha {
    float alpha = 1.0f;
    std::vector<float> seen;  // every alpha written
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override {
        alpha = a;
        seen.push_back(a);
    }
};

class TaskUtilTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the scene must come first: the object and its
    // components are created from it.
    Scene scene;
    TweenManager& tweens = TweenManager::Of(scene);
    GameObject* object = scene.CreateObject("host");
    Host* host = object->AddComponent<Host>();
    Skeleton* skeleton = object->AddComponent<Skeleton>();
    int calls = 0;
    Callback<> count = [this] { ++calls; };

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(kFrame);
    }
};

}  // namespace

TEST_F(TaskUtilTest, GameTimeDelayFollowsTheTimeScale) {
    TaskUtil::Delay(0.5f, count);
    Frames(29);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);

    scene.GetClock().timeScale = 0.5f;
    TaskUtil::Delay(0.5f, count);
    Frames(59);
    EXPECT_EQ(calls, 1);
    Frames(1);
    EXPECT_EQ(calls, 2);
    Frames(120);
    EXPECT_EQ(calls, 2);
}

// This form of Delay takes no owner, so it still runs after the host is destroyed. The callback
// therefore holds a Ref, which reads as false once its target is gone, where a raw pointer would
// dangle.
TEST_F(TaskUtilTest, GameTimeDelayOutlivesWhatScheduledItAndRefsTellItIsGone) {
    Ref<Host> scheduler = host;
    bool sawItGone = false;
    TaskUtil::Delay(0.5f, [scheduler, &sawItGone] { sawItGone = !scheduler; });
    TaskUtil::Delay(0.5f, Callback<>());
    scene.Destroy(object);
    Frames(30);
    EXPECT_TRUE(sawItGone);
}

TEST_F(TaskUtilTest, OwnedDelayRunsOnItsOwnersRoutines) {
    EXPECT_NE(TaskUtil::Delay(host, count, 0.5f), 0u);
    Frames(30);
    EXPECT_EQ(calls, 1);

    // IEDelay only builds the routine; the caller has to start it. 0.25 s is 15 frames.
    host->StartRoutine(TaskUtil::IEDelay(0.25f, count));
    Frames(15);
    EXPECT_EQ(calls, 2);
}

// A result of 0 means that nothing was started, for a disabled host as for an inactive object.
// Then three delays of 30 frames are each cut off after 10: by StopAllRoutines, by switching the
// host off and on, and by destroying its object.
TEST_F(TaskUtilTest, OwnedDelayNeverActsWhenItsOwnerIsOffOrStops) {
    LogCapture log;
    host->SetEnabled(false);
    EXPECT_EQ(TaskUtil::Delay(host, count, 0.1f), 0u);
    host->SetEnabled(true);
    object->SetActive(false);
    EXPECT_EQ(TaskUtil::Delay(host, count, 0.1f), 0u);
    object->SetActive(true);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);  // nothing happens at all

    TaskUtil::Delay(host, count, 0.5f);
    Frames(10);
    host->StopAllRoutines();
    TaskUtil::Delay(host, count, 0.5f);
    Frames(10);
    host->SetEnabled(false);
    host->SetEnabled(true);
    TaskUtil::Delay(host, count, 0.5f);
    Frames(10);
    scene.Destroy(object);
    Frames(60);
    EXPECT_EQ(calls, 0);
}

// The call itself replaces 0.4 with 0, before a frame has run. Over 6 frames, frame 3 gives 3/6 =
// 0.5, and frame 6 writes exactly 1 and runs the action.
TEST_F(TaskUtilTest, FadeInStartsAtZeroAndClimbsWithFrameTime) {
    skeleton->alpha = 0.4f;
    EXPECT_NE(TaskUtil::FadeSkeletonAnimation(host, skeleton, 0.1f, true, count), 0u);
    EXPECT_EQ(skeleton->alpha, 0.0f);  // the first frame shows alpha 0
    Frames(3);
    EXPECT_NEAR(skeleton->alpha, 0.5f, 1e-4f);
    EXPECT_EQ(calls, 0);
    Frames(3);
    EXPECT_EQ(skeleton->alpha, 1.0f);
    EXPECT_EQ(calls, 1);
    Frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(skeleton->seen.size(), 7u);  // 0, 1/6 .. 5/6, then 1
}

// An alpha already at 1 ends a fade-in before anything is written: the result is 0, seen stays
// empty and the action is not called, so callers can't rely on it here.
TEST_F(TaskUtilTest, FadeInOfAFullyOpaqueSkeletonEndsAtOnceWithoutTheAction) {
    skeleton->alpha = 1.0f;
    EXPECT_EQ(TaskUtil::FadeSkeletonAnimation(host, skeleton, 0.5f, true, count), 0u);
    Frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(skeleton->seen.empty());
}

// Alpha jumps from 0.2 to 1 within the call, then falls by 1/6 a frame: 0.5 after 3 frames, and 0
// together with the action on frame 6, not on frame 5.
TEST_F(TaskUtilTest, FadeOutStartsAtOneWhateverTheAlphaWas) {
    skeleton->alpha = 0.2f;
    TaskUtil::FadeSkeletonAnimation(host, skeleton, 0.1f, false, count);
    EXPECT_EQ(skeleton->alpha, 1.0f);
    Frames(3);
    EXPECT_NEAR(skeleton->alpha, 0.5f, 1e-4f);
    Frames(2);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(skeleton->alpha, 0.0f);
    EXPECT_EQ(calls, 1);
}

// Two fades share one host. Destroying the first one's skeleton ends it without its action, while
// the second reaches its end and counts 1. A third fade is cut off by destroying the object that
// holds both host and skeleton, so the count stays at 1.
TEST_F(TaskUtilTest, FadesStopQuietlyWhenTheSkeletonOrItsOwnerGoes) {
    GameObject* other = scene.CreateObject("skeleton");
    auto* doomed = other->AddComponent<Skeleton>();
    doomed->alpha = 0.0f;
    TaskUtil::FadeSkeletonAnimation(host, doomed, 0.5f, true, count);
    skeleton->alpha = 0.0f;
    host->StartRoutine(TaskUtil::IEFadeSkeletonAnimation(skeleton, 0.5f, false, count));
    Frames(5);
    scene.Destroy(other);
    Frames(60);
    EXPECT_EQ(calls, 1);  // only the fade whose skeleton lived

    skeleton->alpha = 0.0f;
    EXPECT_EQ(TaskUtil::FadeSkeletonAnimation(host, nullptr, 0.5f, true, count), 0u);
    TaskUtil::FadeSkeletonAnimation(host, skeleton, 0.5f, true, count);
    Frames(5);
    scene.Destroy(object);
    Frames(60);
    EXPECT_EQ(calls, 1);
}

TEST(TaskUtilRound, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    const Case cases[] = {
        {2.5, 0, 2.0},      {3.5, 0, 4.0},       {-2.5, 0, -2.0},   {2.6, 0, 3.0},
        {-2.6, 0, -3.0},    {-3.5, 0, -4.0},     {0.5, 0, 0.0},     {2.4, 0, 2.0},
        {0.125, 2, 0.12},   {0.375, 2, 0.38},    {0.5625, 2, 0.56}, {1080.0 / 2340.0, 2, 0.46},
        {-0.125, 2, -0.12}, {1.23456, 3, 1.235}, {7.0, 2, 7.0},     {1e300, 5, 1e300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " to " + std::to_string(c.digits));
        EXPECT_DOUBLE_EQ(TaskUtil::Round(c.value, c.digits), c.expected);
    }
}

// The ratio is the maximum divided by the larger side: 300 / 200 = 1.5 enlarges and 300 / 400 =
// 0.75 shrinks. A 0 by 0 image has no larger side to divide by and gets 1.
TEST(TaskUtilImage, TheLargerSideBecomesTheMaximum) {
    struct Image : TaskUtil::IImageContent {
        Vec2 native;
        Vec2 size;
        Vec2 NativeSize() const override { return native; }
        void SetSize(Vec2 s) override { size = s; }
    };
    EXPECT_FLOAT_EQ(TaskUtil::CaculateRatioImageContent({200, 100}, 300), 1.5f);
    EXPECT_FLOAT_EQ(TaskUtil::CaculateRatioImageContent({100, 400}, 300), 0.75f);
    EXPECT_FLOAT_EQ(TaskUtil::CaculateRatioImageContent({0, 0}, 300), 1.0f);

    Image wide;
    wide.native = {200, 100};
    // A current size unlike the native one shows that resizing starts from NativeSize: 200 and 100
    // times 1.5 give 300 and 150.
    wide.size = {7, 7};
    TaskUtil::ResizeImage(wide, 300);
    EXPECT_EQ(wide.size, (Vec2{300, 150}));
    Image tall;
    tall.native = {50, 600};
    TaskUtil::ResizeImage(tall, 300);
    EXPECT_EQ(tall.size, (Vec2{25, 300}));
}
