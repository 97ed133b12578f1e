/*
 * Builds sequences on a real scene and ticks it by whole frames, so that values, callbacks and
 * durations can be compared at known times. The manager belongs to the scene and advances its
 * tweens during the tick. A sequence has to be put together before its first tick, since
 * afterwards it refuses further items. From then on it drives the tweens inside it, which no
 * longer count as the manager's own and end together with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// Sixty of these make a second, so a frame count in the tests is the time in seconds times 60.
constexpr float kFrame = 1.0f / 60.0f;

// The members are initialised from top to bottom, each from those above it, so the scene must stay
// first.
class SequenceTest : public ::testing::Test {
protected:
    Scene scene;
    TweenManager& tweens = TweenManager::Of(scene);
    GameObject* object = scene.CreateObject("object");
    Transform& transform = object->GetTransform();
    float value = 0.0f;

    // Linear replaces the manager's default ease, so half the time means half the way and the
    // expected numbers stay simple.
    Tween MoveX(float x, float duration) {
        return tweens.MoveX(transform, x, duration).SetEase(Ease::Linear);
    }
    // Holds v by reference, so v must outlive the tween's last update.
    Tween To(float& v, float end, float duration) {
        return tweens.To([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear);
    }
    float X() const { return transform.Position().x; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(kFrame);
    }
};

}  // namespace

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksShareOneTimeline) {
    std::string log;
    Sequence s = tweens.CreateSequence();
    // The timeline is: first move 0 to 1 s with the scale joined at its start, pause to 1.5 s,
    // "mid" at 1.5 s, second move to 2 s. Insert takes an absolute time, so the value tween runs
    // from 0.25 to 0.5 s and adds nothing to the length.
    s.Append(MoveX(1.0f, 1.0f))
        .Join(tweens.Scale(transform, 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log += "mid "; })
        .Append(MoveX(3.0f, 0.5f))
        .Insert(0.25f, To(value, 1.0f, 0.25f))
        .OnComplete([&] { log += "done"; });
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    EXPECT_EQ(tweens.ActiveCount(), 1u);  // the nested tweens belong to the sequence

    Frames(30);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    EXPECT_EQ(transform.LocalScale(), (Vec2{2, 2}));
    EXPECT_EQ(value, 1.0f);
    Frames(45);  // 1.25 s: in the interval
    EXPECT_EQ(X(), 1.0f);
    EXPECT_EQ(log, "");
    Frames(15);
    EXPECT_EQ(log, "mid ");
    Frames(15);  // the last move read its start (1) when it was reached
    EXPECT_NEAR(X(), 2.0f, 1e-3f);
    Frames(15);
    EXPECT_EQ(X(), 3.0f);
    EXPECT_EQ(log, "mid done");
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedTweensKeepTheirCallbacksDelayAndLoops) {
    int starts = 0, completes = 0;
    Sequence s = tweens.CreateSequence();
    s.Append(MoveX(1.0f, 0.25f)
                 .SetDelay(0.25f)
                 .SetLoops(2, LoopType::Yoyo)
                 .OnStart([&] { ++starts; })
                 .OnComplete([&] { ++completes; }));
    // The delay is counted once and not per loop: 0.25 + 2 * 0.25 = 0.75 s.
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    Frames(15);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(X(), 0.0f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(X(), 1.0f, 1e-3f);
    // The second loop plays backwards, so the move ends where it began, and completion is reported
    // once for both loops.
    Frames(15);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, RestartLoopsRewindAndYoyoLoopsPlayBack) {
    std::string log;
    Sequence restart = tweens.CreateSequence();
    restart.Append(MoveX(1.0f, 0.5f))
        .Append(MoveX(2.0f, 0.5f))
        .AppendCallback([&] { log += 'R'; })
        .SetLoops(2, LoopType::Restart);
    Frames(75);  // 0.25 s into the second cycle: rewound, then halfway through the first move
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    EXPECT_EQ(log, "R");
    Frames(45);
    EXPECT_EQ(X(), 2.0f);
    EXPECT_EQ(log, "RR");

    float v = 0.0f;
    Sequence yoyo = tweens.CreateSequence();
    // Forward, v goes 0 to 1 to 5 within 1 s, and then back the same way. At 1.25 s it is halfway
    // from 5 to 1, which is 3; at 1.75 s halfway from 1 to 0; at 2 s back at 0.
    yoyo.Append(To(v, 1.0f, 0.5f)).Append(To(v, 5.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    Frames(75);  // going back through the second tween
    EXPECT_NEAR(v, 3.0f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(v, 0.5f, 1e-3f);
    Frames(15);
    EXPECT_EQ(v, 0.0f);
}

TEST_F(SequenceTest, HintHandCycleLastsItsSteps) {
    const int points = 10;
    std::vector<Vec3> route;
    for (int i = 0; i < points; ++i)
        route.push_back({static_cast<float>(i), 1, 0});
    float alpha = 0.0f;
    bool isCycleComplete = false;
    Sequence hand = tweens.CreateSequence();
    hand.Append(tweens.Scale(transform, 1.5f, 0.25f))
        .Append(To(alpha, 1.0f, 0.25f))
        .Join(tweens.Scale(transform, 1.0f, 0.25f))
        .Append(tweens.Path(transform, route, points * 0.02f).SetEase(Ease::Linear))
        .Append(To(alpha, 0.0f, 0.25f))
        .AppendCallback([&] { isCycleComplete = true; });
    // The joined scale shares the step of the first fade, so four steps count: 0.25 + 0.25 + 0.2 +
    // 0.25 = 0.95 s, or 57 frames.
    EXPECT_FLOAT_EQ(hand.Duration(), 0.75f + points * 0.02f);
    Frames(30);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(transform.LocalScale(), (Vec2{1, 1}));
    // Twelve frames are the 0.2 s of the path, so the hand stands on the last point and the fade
    // out is still to come.
    Frames(12);
    EXPECT_EQ(transform.Position(), (Vec3{9, 1, 0}));
    EXPECT_FALSE(isCycleComplete);
    Frames(15);
    EXPECT_TRUE(isCycleComplete);
    EXPECT_EQ(alpha, 0.0f);
}

TEST_F(SequenceTest, OnlyFreshTweensCanBeAdded) {
    LogCapture log;
    Tween running = To(value, 1.0f, 1.0f);
    Frames(1);
    Sequence s = tweens.CreateSequence();
    // Three additions are refused with one warning each: a tween that has already been ticked, a
    // tween that already belongs to a sequence, and the sequence itself. Only the accepted one
    // counts, so the duration stays 1 s.
    s.Append(running);
    EXPECT_TRUE(running.IsPlaying());  // still the manager's
    Tween nested = To(value, 1.0f, 1.0f);
    s.Append(nested);
    Sequence other = tweens.CreateSequence();
    other.Append(nested);
    s.Append(s);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);

    Frames(1);
    // The sequence has been ticked by now, so the interval is refused and the length does not
    // change.
    s.AppendInterval(5.0f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    EXPECT_TRUE(log.ContainsText("has started"));

    nested.Kill();  // nested tweens follow their sequence
    EXPECT_TRUE(nested.IsActive());
    // The nested handle goes inactive through its sequence, after its own Kill had no effect.
    s.Kill();
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTest, ADestroyedItemTargetIsSkippedAndTheRestPlays) {
    GameObject* doomed = scene.CreateObject("doomed");
    float v = 0.0f;
    Sequence s = tweens.CreateSequence();
    s.Append(tweens.MoveX(doomed->GetTransform(), 5.0f, 1.0f)).Join(To(v, 1.0f, 1.0f));
    Frames(10);
    // Destroyed 10 frames into a 60 frame step. The joined tween must still reach its end on time,
    // and the sequence must finish and not wait for the lost item.
    scene.Destroy(doomed);
    Frames(50);
    EXPECT_EQ(v, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceFromANestedCallbackStopsIt) {
    Sequence s = tweens.CreateSequence();
    int laterStarts = 0, kills = 0;
    // The callback holds s by reference and kills it in the middle of its own update. The second
    // move must then not start, although the sequence had reached it, and OnKill must be reported
    // just once.
    s.Append(MoveX(1.0f, 0.25f).OnComplete([&] { s.Kill(); }))
        .Append(MoveX(2.0f, 0.25f).OnStart([&] { ++laterStarts; }))
        .OnKill([&] { ++kills; });
    Frames(60);
    EXPECT_EQ(X(), 1.0f);
    EXPECT_EQ(laterStarts, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}
