/*
 * Runs single tweens on a real scene, frame by frame, and compares their values and callback
 * counts at known times. A tween is made through the manager, set up by chained calls, and
 * advanced by the scene's tick. By default it is dropped once it completes, after which its handle
 * reports inactive. Much of the file is about changes in awkward moments: tweens killed, made or
 * restarted inside callbacks, and targets destroyed while they are moving. Expected numbers rely
 * on 60 frames making one second and on linear easing where a value is read midway.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/tween/IAlpha.h"
#include "engine/tween/IColored.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Stores what the tween writes, so a test can read it back. With two base classes the object has
// more than one base address, which the test on interface targets makes use of.
struct Fader : Component, IAlpha {
    float alpha = 1.0f;
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

// The colour counterpart of Fader: it keeps the last colour written and does nothing else.
struct Tinted : Component, IColored {
    Color color = kWhite;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

// The references are initialised from the members above them, so the scene has to stay the first
// member.
class TweenTest : public ::testing::Test {
protected:
    Scene scene;
    TweenManager& tweens = TweenManager::Of(scene);
    GameObject* object = scene.CreateObject("object");
    Transform& transform = object->GetTransform();
    float value = 0.0f;
    float other = 0.0f;

    // Reads and writes v by reference, so v must outlive the tween. The manager sees two functions
    // and no target object here, so such a tween follows the life of an object only after SetLink.
    Tween To(float& v, float end, float duration) {
        return tweens.To([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(kFrame);
    }
};

}  // namespace

TEST_F(TweenTest, CountsFromTheNextUpdateAndLandsExactlyOnTheEnd) {
    int completes = 0;
    Tween t = To(value, 10.0f, 1.0f).OnComplete([&] { ++completes; });
    EXPECT_EQ(value, 0.0f);
    Frames(1);
    EXPECT_NEAR(value, 10.0f / 60.0f, 1e-4f);
    // Frame 59 in total, one short of the full second: the tween may not finish early through
    // rounding. Frame 60 must then give exactly 10.
    Frames(58);
    EXPECT_LT(value, 10.0f);
    EXPECT_TRUE(t.IsPlaying());
    Frames(1);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    // More frames after the end must not report completion again.
    Frames(5);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameWaitsForTheNextOne) {
    // Makes the tween inside the scene's update and then clears the function, so that it happens
    // in one frame only.
    struct Maker : Component {
        std::function<void()> make;
        void Update() override {
            if (make) make();
            make = nullptr;
        }
    };
    object->AddComponent<Maker>()->make = [&] { To(value, 1.0f, 1.0f); };
    // A tween made within a frame must not also be advanced by that frame, or it would start one
    // step ahead. A tween made between two ticks does move on the next tick.
    Frames(1);
    EXPECT_EQ(value, 0.0f);
    Frames(1);
    EXPECT_NEAR(value, 1.0f / 60.0f, 1e-5f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheManagerCanChangeIt) {
    tweens.To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    // The default is taken when a tween is made, so the first one keeps OutQuad. Halfway, OutQuad
    // gives 1 - 0.5 * 0.5 = 0.75 and Linear gives 0.5.
    tweens.defaultEase = Ease::Linear;
    tweens.To([this] { return other; }, [this](float v) { other = v; }, 1.0f, 1.0f);
    Frames(30);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
    EXPECT_NEAR(other, 0.5f, 1e-4f);
}

TEST_F(TweenTest, TheDelayPostponesTheStartAndTheStartValueIsReadWhenItEnds) {
    int starts = 0;
    To(value, 10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
    Frames(15);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(starts, 0);
    // Changed at 0.25 s, while the delay still runs. The start is read at 0.5 s, so halfway
    // through the tween the value is 4 + (10 - 4) / 2 = 7; a start read at creation would give 5.
    value = 4.0f;
    Frames(15);
    EXPECT_EQ(starts, 1);
    Frames(30);
    EXPECT_NEAR(value, 7.0f, 1e-3f);
    Frames(30);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, LoopsRestartBounceOrBuildUp) {
    struct Case {
        LoopType type;
        int count;
        float quarterIntoSecondCycle;
        float end;
    };
    // The sample is taken at 1.25 s, a quarter into the second cycle. Restart is at 2.5 again,
    // Yoyo is on its way back at 10 - 2.5, and Incremental adds to the first cycle, 10 + 2.5. Yoyo
    // ends at 0 after two cycles and at 10 after three.
    const Case cases[] = {
        {LoopType::Restart, 2, 2.5f, 10.0f},
        {LoopType::Yoyo, 2, 7.5f, 0.0f},
        {LoopType::Yoyo, 3, 7.5f, 10.0f},
        {LoopType::Incremental, 3, 12.5f, 30.0f},
    };
    for (const Case& c : cases) {
        // Packs type and count into one number for the trace; the last digit is the count.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.count);
        value = 0.0f;
        int steps = 0, completes = 0;
        To(value, 10.0f, 1.0f)
            .SetLoops(c.count, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        Frames(75);
        EXPECT_NEAR(value, c.quarterIntoSecondCycle, 1e-3f);
        // The rest of the cycles: for three loops 180 - 75 = 105 frames.
        Frames(c.count * 60 - 75);
        EXPECT_EQ(value, c.end);
        // A step is reported for the last cycle too, so the steps equal the loop count, while
        // completion comes once.
        EXPECT_EQ(steps, c.count);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(tweens.ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCannotComplete) {
    int completes = 0, kills = 0;
    Tween t = To(value, 1.0f, 0.5f)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnComplete([&] { ++completes; })
                  .OnKill([&] { ++kills; });
    // An endless tween has no total length, and -1 stands for that.
    EXPECT_EQ(t.Duration(), -1.0f);
    Frames(600);
    EXPECT_TRUE(t.IsPlaying());
    // 600 frames are 10 s, and a cycle takes 0.5 s, hence 20.
    EXPECT_EQ(t.CompletedLoops(), 20);
    t.Complete();
    EXPECT_TRUE(t.IsPlaying());
    // Asking to complete before the kill makes no difference without an end to jump to: the tween
    // is killed and OnComplete stays silent.
    t.Kill(true);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, RelativeAndFromValues) {
    value = 2.0f;
    // The end is taken as an offset from the start, so the value goes from 2 to 2 + 3 = 5.
    To(value, 3.0f, 1.0f).SetRelative();
    other = 10.0f;
    To(other, 0.0f, 1.0f).From();
    EXPECT_EQ(other, 0.0f);  // a From tween jumps at once
    float third = 10.0f;
    // Both at once: the given value is an offset and the place to start from, so it jumps to 10 +
    // 5 = 15 and returns to 10.
    To(third, 5.0f, 1.0f).From(true);
    EXPECT_EQ(third, 15.0f);
    Frames(60);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(other, 10.0f);
    EXPECT_EQ(third, 10.0f);
}

TEST_F(TweenTest, PauseHoldsOneTweenUntilPlayedAgain) {
    Tween a = To(value, 10.0f, 1.0f);
    To(other, 10.0f, 1.0f);
    Frames(30);
    // Just this tween is held; the other goes on to its end in the meantime.
    a.Pause();
    EXPECT_TRUE(a.IsActive());
    EXPECT_FALSE(a.IsPlaying());
    const float held = value;
    Frames(60);
    EXPECT_EQ(value, held);
    EXPECT_EQ(other, 10.0f);
    a.TogglePause();
    EXPECT_TRUE(a.IsPlaying());
    Frames(15);
    a.TogglePause();
    Frames(15);
    // Only played frames count: 30 before the pause and 15 after it make 0.75 s, and the last 15
    // frames were paused. Another 15 complete the 60.
    EXPECT_NEAR(value, 7.5f, 1e-3f);
    a.Play();
    Frames(15);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, RestartRewindsAndPlaysAgainWithOrWithoutTheDelay) {
    int completes = 0;
    // Without auto-kill the finished tween stays with the manager, active but not playing, which
    // is what lets Restart use it again later.
    Tween t =
        To(value, 10.0f, 1.0f).SetDelay(0.5f).SetAutoKill(false).OnComplete([&] { ++completes; });
    Frames(90);
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    // The value goes back to its start at once, and the delay is waited out again: 30 frames at 0,
    // then 60 of movement.
    t.Restart();
    EXPECT_EQ(value, 0.0f);
    Frames(30);
    EXPECT_NEAR(value, 0.0f, 1e-4f);
    Frames(60);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 2);
    // Skips the delay, so 60 frames are enough this time.
    t.Restart(false);
    Frames(60);
    EXPECT_EQ(completes, 3);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    // A killed tween cannot be revived through its old handle.
    t.Restart();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillingFromCallbacksIsSafe) {
    int updates = 0, kills = 0, completes = 0;
    // Declared before it is assigned, so the callback can hold it by reference and find the
    // finished handle when it runs.
    Tween self;
    self = To(value, 10.0f, 1.0f)
               .OnUpdate([&] {
                   ++updates;
                   // The limit lies just under 5, the value at frame 30, so rounding cannot push
                   // the kill to frame 31. That last update is counted, which makes 30.
                   if (value >= 4.99f) self.Kill();
               })
               .OnKill([&] { ++kills; })
               .OnComplete([&] { ++completes; });

    int laterUpdates = 0;
    Tween later;
    // This tween was made before `later` and is updated before it. The kill therefore lands in the
    // same frame, ahead of the victim's first update, so `third` is never written.
    To(other, 1.0f, 1.0f).OnUpdate([&] { later.Kill(); });
    float third = 0.0f;
    later = To(third, 1.0f, 1.0f).OnUpdate([&] { ++laterUpdates; });

    int selfCompleteKills = 0;
    Tween finisher;
    float fourth = 0.0f;
    // Killing a tween from its own OnComplete must not add a second OnKill to the one that comes
    // with its normal end.
    finisher = To(fourth, 1.0f, 0.25f).OnComplete([&] { finisher.Kill(); }).OnKill([&] {
        ++selfCompleteKills;
    });

    Frames(120);
    EXPECT_EQ(updates, 30);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    EXPECT_EQ(laterUpdates, 0);
    EXPECT_EQ(third, 0.0f);
    EXPECT_EQ(fourth, 1.0f);
    EXPECT_EQ(selfCompleteKills, 1);

    // Empties the manager while it is going through its tweens, with another one still waiting for
    // its turn.
    To(value, 0.0f, 1.0f).OnUpdate([&] { tweens.KillAll(); });
    To(other, 0.0f, 1.0f);
    Frames(2);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, TweensMadeOrRestartedInCallbacksCarryOn) {
    Tween chained;
    // The second tween is made while the manager is updating, so it stays at 0 in that frame and
    // moves from the next one on.
    To(value, 1.0f, 0.5f).OnComplete([&] { chained = To(other, 1.0f, 0.5f); });
    Frames(30);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(chained.IsActive());
    EXPECT_EQ(other, 0.0f);
    Frames(1);
    EXPECT_GT(other, 0.0f);

    int rounds = 0;
    float third = 0.0f;
    Tween again;
    again = To(third, 1.0f, 0.5f).OnComplete([&] {
        // Restarting inside OnComplete keeps the tween from being dropped at its end. The third
        // round does not restart it, so it ends for good; three rounds of 30 frames fit easily
        // into the 200.
        if (++rounds < 3) again.Restart();
    });
    Frames(200);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(again.IsActive());
}

TEST_F(TweenTest, KillTweensOfOnlyTouchesThatTarget) {
    GameObject* second = scene.CreateObject("second");
    Transform& secondTransform = second->GetTransform();
    tweens.Move(transform, {5, 0, 0}, 1.0f);
    tweens.Scale(transform, 2.0f, 1.0f);
    int secondCompletes = 0;
    tweens.Move(secondTransform, {0, 5, 0}, 1.0f).OnComplete([&] { ++secondCompletes; });
    EXPECT_TRUE(tweens.IsTweening(&transform));

    Frames(30);
    // Returns how many tweens it ended: the move and the scale. The target stays where it was,
    // since nothing asked for completion.
    EXPECT_EQ(tweens.KillTweensOf(&transform), 2);
    EXPECT_FALSE(tweens.IsTweening(&transform));
    EXPECT_TRUE(tweens.IsTweening(&secondTransform));
    const Vec3 held = transform.Position();
    Frames(15);
    EXPECT_EQ(transform.Position(), held);

    // With true the tween is completed first, so the target jumps to its end and OnComplete is
    // called.
    EXPECT_EQ(tweens.KillTweensOf(&secondTransform, true), 1);
    EXPECT_EQ(secondTransform.Position(), (Vec3{0, 5, 0}));
    EXPECT_EQ(secondCompletes, 1);
}

TEST_F(TweenTest, InterfaceTargetsMatchWhicheverPointerNamesThem) {
    auto* fader = object->AddComponent<Fader>();
    tweens.Fade(*fader, 0.0f, 1.0f);
    EXPECT_TRUE(tweens.IsTweening(fader));
    // Fader derives from Component and from IAlpha, and pointers to those two parts of one object
    // can hold different addresses. The manager has to recognise the object by either, or a kill
    // through the other type would miss the tween.
    EXPECT_TRUE(tweens.IsTweening(static_cast<Component*>(fader)));
    EXPECT_EQ(tweens.KillTweensOf(static_cast<IAlpha*>(fader)), 1);
    EXPECT_FALSE(tweens.IsTweening(fader));
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensWithoutTouchingIt) {
    auto* fader = scene.CreateObject("fader")->AddComponent<Fader>();
    int updates = 0, ends = 0;
    tweens.Move(transform, {5, 0, 0}, 1.0f).OnUpdate([&] { ++updates; }).OnKill([&] { ++ends; });
    tweens.Fade(*fader, 0.0f, 1.0f).OnComplete([&] { ++ends; });
    // The value tween has no target of its own; the link is what ties it to the object's life.
    To(value, 1.0f, 1.0f).SetLink(*object).OnComplete([&] { ++ends; });
    Frames(10);
    scene.Destroy(object);
    // Destroys the component alone. Its game object lives on, so the tween has to watch the
    // component itself.
    scene.Destroy(static_cast<Component*>(fader));
    Frames(1);  // destruction happens at the end of this frame
    // Ten frames plus the one in which the destruction was still pending. The three tweens are
    // counted until the manager next looks at their targets.
    EXPECT_EQ(updates, 11);
    EXPECT_EQ(tweens.ActiveCount(), 3u);
    Frames(60);
    EXPECT_EQ(updates, 11);
    // A lost target ends a tween silently: neither OnKill nor OnComplete is called.
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_LT(value, 1.0f);
}

TEST_F(TweenTest, TimeScaleSlowsGameTimeTweensAndDelayedCalls) {
    scene.GetClock().timeScale = 0.5f;
    To(value, 1.0f, 1.0f);
    To(other, 1.0f, 1.0f).SetUnscaled();
    bool fired = false;
    tweens.DelayedCall(0.5f, [&] { fired = true; });
    // At half speed 60 frames are 0.5 s of game time, so the delayed call is due on frame 60 and
    // not yet on frame 59. The unscaled tween has finished by then, and the scaled one is halfway.
    Frames(59);
    EXPECT_FALSE(fired);
    Frames(1);
    EXPECT_TRUE(fired);
    EXPECT_EQ(other, 1.0f);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    // At scale 0 the tween is held without being paused, and it goes on from the same place once
    // the scale is back.
    scene.GetClock().timeScale = 0.0f;
    Frames(60);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    scene.GetClock().timeScale = 1.0f;
    Frames(30);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, DelayedCallsFireOnceInTheOrderTheyFallDue) {
    std::string order;
    // A and B fall due at the same time and must fire in the order they were made, while C, made
    // later but due sooner, goes ahead of both.
    tweens.DelayedCall(0.5f, [&] { order += 'A'; });
    tweens.DelayedCall(0.5f, [&] { order += 'B'; });
    tweens.DelayedCall(0.25f, [&] { order += 'C'; });
    Tween d = tweens.DelayedCall(0.0f, [&] { order += 'D'; });
    Tween cancelled = tweens.DelayedCall(0.1f, [&] { order += 'X'; });
    // Killing a delayed call before it is due cancels it, so 'X' must not appear.
    cancelled.Kill();
    Frames(1);
    EXPECT_EQ(order, "D");
    Frames(14);
    EXPECT_EQ(order, "DC");
    Frames(15);
    EXPECT_EQ(order, "DCAB");
    Frames(60);
    EXPECT_EQ(order, "DCAB");
}

TEST_F(TweenTest, SpeedBasedTweensTakeTheDistanceOverTheSpeed) {
    Tween t = tweens.Move(transform, {4, 0, 0}, 2.0f).SetSpeedBased().SetEase(Ease::Linear);
    Frames(1);
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
    // Frame 119 in total, one short of 2 s; the next frame lands exactly on the end.
    Frames(118);
    EXPECT_LT(transform.Position().x, 4.0f);
    Frames(1);
    EXPECT_EQ(transform.Position().x, 4.0f);
}

TEST_F(TweenTest, ReadyMadeTweensReachTheirExactEnds) {
    GameObject* parent = scene.CreateObject("parent");
    parent->GetTransform().SetLocalPosition(Vec3{10, 0, 0});
    GameObject* child = scene.CreateObject("child", parent);
    Transform& c = child->GetTransform();
    auto* tinted = object->AddComponent<Tinted>();
    auto* fader = object->AddComponent<Fader>();
    transform.SetLocalRotation(30.0f);

    // Move works in world space, so under a parent at x = 10 the end 12 becomes a local x of 2.
    tweens.Move(c, {12, 1, 0}, 1.0f);
    tweens.MoveLocalY(transform, -90.0f, 1.0f).SetEase(Ease::OutBack);
    // Relative to the 30 set above: 30 - 750 = -720. The rotation is kept as it is and not wrapped
    // to 0, so full turns are really played.
    tweens.RotateLocal(transform, -750.0f, 1.0f).SetRelative().SetEase(Ease::InOutQuad);
    // The elastic and back curves run past their end on the way, and the values must still be
    // exact on the last frame.
    tweens.Scale(transform, 1.2f, 1.0f).SetEase(Ease::OutElastic);
    tweens.ColorTo(*tinted, Color{1, 0, 0, 0.5f}, 1.0f).SetEase(Ease::OutBounce);
    tweens.Fade(*fader, 0.25f, 1.0f).SetEase(Ease::InExpo);
    Frames(60);
    EXPECT_EQ(c.LocalPosition(), (Vec3{2, 1, 0}));
    EXPECT_EQ(transform.LocalPosition().y, -90.0f);
    EXPECT_EQ(transform.LocalRotation(), -720.0f);
    EXPECT_EQ(transform.LocalScale(), (Vec2{1.2f, 1.2f}));
    EXPECT_EQ(tinted->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(fader->alpha, 0.25f);
}

TEST_F(TweenTest, PathsPassEveryWaypointAtAnEvenPace) {
    // The path begins at the current position, here the origin, so there are two legs of length 1.
    // In 2 s that is one unit a second, with the corner reached at 1 s.
    tweens.Path(transform, {{1, 0, 0}, {1, 1, 0}}, 2.0f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(transform.Position().x, 0.5f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(transform.Position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(transform.Position().y, 0.0f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(transform.Position().y, 0.5f, 1e-3f);
    Frames(30);
    EXPECT_EQ(transform.Position(), (Vec3{1, 1, 0}));

    GameObject* curved = scene.CreateObject("curved");
    Transform& t = curved->GetTransform();
    tweens.Path(t, {{1, 1, 0}, {2, 0, 1}, {3, 1, 0}}, 1.0f, PathType::CatmullRom)
        .SetEase(Ease::Linear);
    float nearest = 1e9f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // The curve need not hit the middle point exactly on a frame, so the smallest distance
        // seen is kept and must be under 0.05.
        nearest = std::min(nearest, (t.Position() - Vec3{2, 0, 1}).Length());
        // The highest waypoint is at y = 1, so this limits how far the curve may swing out past
        // its points.
        EXPECT_LT(t.Position().y, 1.2f);
    }
    EXPECT_LT(nearest, 0.05f);
    EXPECT_EQ(t.Position(), (Vec3{3, 1, 0}));
}

TEST_F(TweenTest, MainIsTheRunningScenesManager) {
    EXPECT_EQ(&TweenManager::Main(), &tweens);
    // Asking again for the same scene returns the manager it already has and does not make a
    // second one.
    EXPECT_EQ(&TweenManager::Of(scene), &tweens);
    bool fired = false;
    TweenManager::Main().DelayedCall(0.1f, [&] { fired = true; });
    Frames(6);
    EXPECT_TRUE(fired);
}
