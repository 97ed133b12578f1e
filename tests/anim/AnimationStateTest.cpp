/*
 * Plays the fixture's animations in fixed steps and compares three things with values worked out
 * by hand: the clocks of the track entries, the local pose of the skeleton and the order of the
 * notifications. Update moves time on and delivers notifications; Apply then writes the resulting
 * pose to the skeleton, so a test that reads a pose needs both, in that order. The cases go from a
 * single entry through queues, fades and stacked tracks to listeners that change the state while
 * it is calling them, and end with bad arguments and repeatability.
 */
#include "engine/anim/AnimationState.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/log/Log.h"
#include "tests/anim/AnimFixture.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Bone indices follow the order of the fixture's JSON, where "root" is 0; a bone inserted ahead of
// these would shift them.
constexpr int kArm = 1;
constexpr int kHand = 2;

// Members are built in the order declared: the data first, then the skeleton and state that take
// it, then the recorder that registers with the state.
class AnimationStateTest : public testing::Test {
protected:
    std::shared_ptr<const SkeletonData> data = animtest::ArmData();
    Skeleton skeleton{data};
    AnimationState state{data};
    animtest::Recorder recorder{state};

    void Step(float dt) {
        state.Update(dt);
        state.Apply(skeleton);
    }
    // A local angle that includes the setup rotation of 90, which is why expectations read 90 plus
    // the key's angle.
    float Arm() const { return skeleton.LocalPose(kArm).Rotation; }
    float HandY() const { return skeleton.LocalPose(kHand).Y; }
};

}  // namespace

TEST_F(AnimationStateTest, LoopWrapsAndCompletesAtEveryLoopEnd) {
    auto entry = state.SetAnimation(0, "turn", true);
    for (int i = 0; i < 10; ++i)
        Step(0.25f);
    // Ten steps of 0.25 make 2.5 s, which passes the loop ends at 1 and 2 and stops 0.5 into the
    // third loop, where the angle is 0.5 * 80 = 40. Quarters are exact in binary, so the times can
    // be compared with EXPECT_EQ.
    EXPECT_EQ(entry->CompleteCount(), 2);
    EXPECT_EQ(entry->TrackTime(), 2.5f);
    EXPECT_EQ(entry->AnimationTime(), 0.5f);
    EXPECT_FLOAT_EQ(Arm(), 90 + 40);
    EXPECT_EQ(recorder.Take(), (Lines{"start:turn", "event:turn:half", "complete:turn",
                                      "event:turn:half", "complete:turn", "event:turn:half"}));
}

TEST_F(AnimationStateTest, NonLoopingEntryCompletesOnceAndHoldsItsLastFrame) {
    auto entry = state.SetAnimation(0, "turn", false);
    for (int i = 0; i < 4; ++i)
        Step(0.75f);
    // After 3 s of a 1 s animation the entry is still the current one, held at time 1 and angle
    // 80, and the two further seconds add no notifications.
    EXPECT_EQ(entry->CompleteCount(), 1);
    EXPECT_FLOAT_EQ(Arm(), 90 + 80);
    EXPECT_EQ(entry->AnimationTime(), 1.0f);
    EXPECT_EQ(state.GetCurrent(0), entry);
    EXPECT_EQ(recorder.Take(), (Lines{"start:turn", "event:turn:half", "complete:turn"}));
}

// However the 2.5 s are cut into frames, the event at 0.5 fires once per loop and in order
// with the loop ends, including frames that land exactly on it and one frame over all of it.
class EventCrossing : public testing::TestWithParam<std::vector<float>> {};

TEST_P(EventCrossing, FiresOncePerCrossing) {
    auto data = animtest::ArmData();
    AnimationState state(data);
    animtest::Recorder recorder(state);
    state.SetAnimation(0, "turn", true);
    for (float dt : GetParam())
        state.Update(dt);
    EXPECT_EQ(recorder.Take(), (Lines{"start:turn", "event:turn:half", "complete:turn",
                                      "event:turn:half", "complete:turn", "event:turn:half"}));
}

// Each list has to add up to 2.5, since all share one expected result. The first uses parentheses
// to get 40 copies of 0.0625; braces would make a list of two numbers. The zero steps check that
// standing still repeats nothing.
INSTANTIATE_TEST_SUITE_P(Steps, EventCrossing,
                         testing::Values(std::vector<float>(40, 0.0625f),
                                         std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
                                         std::vector<float>{0.25f, 1.5f, 0.75f},
                                         std::vector<float>{2.5f},
                                         std::vector<float>{0, 0.75f, 0, 1.75f, 0}));

TEST_F(AnimationStateTest, EventAtTimeZeroFiresWhenTheEntryStarts) {
    state.SetAnimation(0, "ping", true);
    Step(0.125f);
    EXPECT_EQ(recorder.Take(), (Lines{"start:ping", "event:ping:ping"}));
    Step(0.125f);  // lands on the loop end: the next loop's event is at the same moment
    EXPECT_EQ(recorder.Take(), (Lines{"complete:ping", "event:ping:ping"}));
    // Time 0.375 is in the middle of the second loop, so neither a loop end nor the event is
    // crossed.
    Step(0.125f);
    EXPECT_TRUE(recorder.Take().empty());
}

TEST_F(AnimationStateTest, AddAnimationStartsWhenThePreviousCompletes) {
    state.SetAnimation(0, "turn", false);
    auto hold = state.AddAnimation(0, "hold", true, 0);
    Step(0.75f);
    EXPECT_FALSE(hold->IsStarted());
    // The total is now 1.25 s: "turn" ends at 1.0 and "hold" receives the remaining 0.25.
    Step(0.5f);
    EXPECT_EQ(state.GetCurrent(0), hold);
    EXPECT_EQ(hold->TrackTime(), 0.25f);  // the part of the frame after the switch
    EXPECT_FLOAT_EQ(Arm(), 90 + 40);
    EXPECT_EQ(recorder.Take(),
              (Lines{"start:turn", "event:turn:half", "complete:turn", "end:turn", "start:hold"}));
}

TEST_F(AnimationStateTest, DelayCountsFromTheNextLoopEndOfALoopingEntry) {
    state.SetAnimation(0, "turn", true);
    Step(1.25f);
    auto hold = state.AddAnimation(0, "hold", false, 0.5f);  // next loop end is 2.0, so 2.5
    // This reaches 2.25, past the loop end but still inside the delay; the next step reaches 2.75,
    // which is 0.25 into "hold".
    Step(1.0f);
    EXPECT_FALSE(hold->IsStarted());
    Step(0.5f);
    EXPECT_EQ(state.GetCurrent(0), hold);
    EXPECT_EQ(hold->TrackTime(), 0.25f);
}

TEST_F(AnimationStateTest, OneLongFramePlaysThroughSeveralQueuedEntries) {
    state.SetAnimation(0, "ping", false);
    state.AddAnimation(0, "turn", false, 0);
    auto hold = state.AddAnimation(0, "hold", true, 0);
    Step(1.5f);
    EXPECT_EQ(state.GetCurrent(0), hold);
    EXPECT_EQ(hold->TrackTime(), 0.25f);  // ping 0.25 + turn 1.0 + 0.25
    // Notifications follow the moments passed within the frame: an entry completes and ends before
    // the next one starts.
    EXPECT_EQ(recorder.Take(),
              (Lines{"start:ping", "event:ping:ping", "complete:ping", "end:ping", "start:turn",
                     "event:turn:half", "complete:turn", "end:turn", "start:hold"}));
}

TEST_F(AnimationStateTest, AddAnimationOnAnIdleTrackWaitsItsDelay) {
    // With nothing playing, the delay counts from this call: at 0.25 s the track is still empty,
    // at 0.75 s the entry is 0.25 in. Its one key sits at time 0, so the hand is at y = 1 straight
    // away.
    auto lift = state.AddAnimation(1, "lift", false, 0.5f);
    Step(0.25f);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    EXPECT_EQ(HandY(), 0.0f);
    Step(0.5f);
    EXPECT_EQ(state.GetCurrent(1), lift);
    EXPECT_EQ(lift->TrackTime(), 0.25f);
    EXPECT_EQ(HandY(), 1.0f);
}

TEST_F(AnimationStateTest, SetAnimationDropsTheQueueAndEndsEveryEntryOnce) {
    state.SetAnimation(0, "turn", false);
    state.AddAnimation(0, "hold", false, 0);
    Step(0.25f);
    state.SetAnimation(0, "lift", false);
    Step(0.25f);
    // "hold" was still queued, so it gets an end without a start, and it comes before the end of
    // the entry that was playing.
    EXPECT_EQ(recorder.Take(), (Lines{"start:turn", "end:hold", "end:turn", "start:lift"}));
}

TEST_F(AnimationStateTest, SetEmptyAnimationFadesTheTrackToSetupThenClearsIt) {
    auto hold = state.SetAnimation(0, "hold", true);
    Step(0.25f);
    EXPECT_FLOAT_EQ(Arm(), 130);
    // Over 0.5 s the arm goes from 130 to 110 halfway and then to 90. "hold" counts as ended from
    // the start of the fade although its pose still shows, and an entry named "<empty>" holds the
    // track until the fade is done.
    state.SetEmptyAnimation(0, 0.5f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(Arm(), 110);
    EXPECT_TRUE(hold->IsEnded());
    Step(0.25f);
    EXPECT_FLOAT_EQ(Arm(), 90);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(recorder.Take(), (Lines{"start:hold", "end:hold", "start:<empty>", "end:<empty>"}));
}

TEST_F(AnimationStateTest, ClearTrackCutsAtOnce) {
    state.SetAnimation(0, "hold", true);
    Step(0.25f);
    // Unlike the fade above, no "<empty>" entry appears, and the next Apply puts the arm back to
    // setup.
    state.ClearTrack(0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(Arm(), 90);
    EXPECT_EQ(recorder.Take(), (Lines{"start:hold", "end:hold"}));
}

TEST_F(AnimationStateTest, CrossfadeBlendsWhatEachSideKeysAgainstThePoseBelow) {
    state.DefaultMix = 0.5f;
    state.SetAnimation(0, "hold", true);  // keys the arm only
    Step(0.25f);
    state.SetAnimation(0, "lift", true);  // keys the hand only
    // Halfway through the 0.5 s mix both sides have half weight: the arm is at 90 + 0.5 * 40 and
    // the hand at 0.5 * 1.
    Step(0.25f);
    EXPECT_FLOAT_EQ(Arm(), 110);  // halfway from 130 back to setup
    EXPECT_FLOAT_EQ(HandY(), 0.5f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(Arm(), 90);
    EXPECT_FLOAT_EQ(HandY(), 1.0f);

    auto cut = state.SetAnimation(0, "hold", true);
    // Set after SetAnimation but before the next step, this still replaces the default mix, so the
    // arm jumps to 130 and the hand falls back to 0 in one frame.
    cut->MixDuration = 0;
    Step(0.125f);
    EXPECT_FLOAT_EQ(Arm(), 130);
    EXPECT_FLOAT_EQ(HandY(), 0);
}

TEST_F(AnimationStateTest, HigherTracksOverrideOrBlendOverLowerOnes) {
    state.SetAnimation(0, "turn", true);
    auto hold = state.SetAnimation(1, "hold", true);
    Step(0.25f);  // turn alone would give 90 + 20
    EXPECT_FLOAT_EQ(Arm(), 130);
    // "turn" gives 110 and "hold" 130, so half weight lands on 120. Calling Apply alone recomputes
    // the pose without moving time.
    hold->Alpha = 0.5f;
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(Arm(), 120);

    state.SetAnimation(1, "lift", true);  // a bone track 0 does not key
    Step(0.25f);
    // The same number as for "hold" above, but now from track 0: 90 + 0.5 * 80.
    EXPECT_FLOAT_EQ(Arm(), 130);  // turn at 0.5
    EXPECT_FLOAT_EQ(HandY(), 1.0f);
}

TEST_F(AnimationStateTest, SlotTimelinesAndSkeletonAlphaReachTheDrawList) {
    state.SetAnimation(0, "tint", true);
    state.SetAnimation(1, "grab", true);
    skeleton.SetAlpha(0.5f);
    Step(0.25f);
    skeleton.UpdateWorldTransforms();
    auto items = skeleton.DrawList();
    // The hat slot has no attachment, so two of the three slots are drawn.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Tint.r, 1.0f);
    EXPECT_EQ(items[0].Tint.g, 0.0f);
    // The key's alpha 0x80 replaces the setup alpha and is then multiplied by the skeleton's alpha
    // of 0.5.
    EXPECT_NEAR(items[0].Tint.a, 128 / 255.0f * 0.5f, 1e-6f);
    EXPECT_EQ(items[1].Sprite, "Sprites/fist");
    Step(0.5f);
    EXPECT_EQ(skeleton.DrawList()[1].Sprite, "Sprites/open");

    // A hand-set attachment stays while no animation keys its slot.
    skeleton.SetAttachment("hat", "hat/7");
    Step(0.5f);
    EXPECT_EQ(skeleton.Attachment(data->FindSlot("hat")), "hat/7");
    state.ClearTracks();
    Step(0.25f);
    // SlotColor leaves the skeleton's alpha out: it equals the setup colour although that alpha is
    // still 0.5.
    EXPECT_EQ(skeleton.SlotColor(0), data->Slots[0].SetupColor);
}

TEST_F(AnimationStateTest, TimeScalesMultiply) {
    state.TimeScale = 2;
    auto entry = state.SetAnimation(0, "turn", true);
    entry->TimeScale = 0.25f;
    Step(1.0f);
    // 1.0 s * 2 * 0.25 = 0.5.
    EXPECT_EQ(entry->TrackTime(), 0.5f);
    entry->TimeScale = -1;  // counts as paused
    Step(1.0f);
    EXPECT_EQ(entry->TrackTime(), 0.5f);
}

TEST_F(AnimationStateTest, EntryListenersRunBeforeStateListeners) {
    Lines order;
    state.AddListener({.OnComplete = [&](TrackEntry&) { order.push_back("state"); }});
    auto entry = state.SetAnimation(0, "ping", false);
    entry->OnComplete = [&](TrackEntry&) { order.push_back("entry"); };
    // Callbacks assigned after SetAnimation still catch the event at time 0, because it is
    // delivered by the next Update.
    entry->OnEvent = [&](TrackEntry&, const AnimationEvent& e) {
        order.push_back("event " + e.Name);
    };
    Step(0.5f);
    EXPECT_EQ(order, (Lines{"event ping", "entry", "state"}));
}

TEST_F(AnimationStateTest, ListenerMaySetAnimationAndRemoveItselfFromItsCallback) {
    int id = 0;
    // id is captured by reference because AddListener returns its value only after this callback
    // has been built.
    id = state.AddListener({.OnComplete = [&](TrackEntry& e) {
        if (e.AnimationName() != "turn") return;
        state.SetAnimation(0, "hold", true);
        state.RemoveListener(id);
    }});
    auto turn = state.SetAnimation(0, "turn", true);
    // One frame crosses turn's first loop end and more: what turn would have done after the
    // listener replaced it never happens.
    Step(2.75f);
    EXPECT_EQ(turn->CompleteCount(), 1);
    EXPECT_EQ(recorder.Take(),
              (Lines{"start:turn", "event:turn:half", "complete:turn", "end:turn", "start:hold"}));
    ASSERT_EQ(state.GetCurrent(0)->AnimationName(), "hold");
    Step(1.0f);
    EXPECT_FLOAT_EQ(Arm(), 130);
    // "hold" completes in this step and not in the last one, so the 1.75 s left of that frame were
    // not passed on to it as they are to a queued entry.
    EXPECT_EQ(recorder.Take(), (Lines{"complete:hold"}));
}

TEST_F(AnimationStateTest, ListenerRemovedByAnotherIsNotCalled) {
    int second = 0;
    int calls = 0;
    // Listeners are called in the order they were added, so the second is removed during the very
    // notification it was about to receive.
    state.AddListener({.OnStart = [&](TrackEntry&) { state.RemoveListener(second); }});
    second = state.AddListener({.OnStart = [&](TrackEntry&) { ++calls; }});
    state.SetAnimation(0, "hold", true);
    Step(0.125f);
    EXPECT_EQ(calls, 0);
}

TEST_F(AnimationStateTest, UnknownAnimationIsLoggedAndCompletesAtOnce) {
    LogCapture log;
    // The entry keeps the name asked for and behaves as if it had no length: it starts and
    // completes in the first step, once, so code waiting for completion does not hang.
    auto entry = state.SetAnimation(0, "begin", false);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "arm.json: no animation \"begin\""));
    Step(0.125f);
    EXPECT_EQ(entry->AnimationName(), "begin");
    EXPECT_EQ(recorder.Take(), (Lines{"start:begin", "complete:begin"}));
    Step(0.125f);
    EXPECT_TRUE(recorder.Take().empty());
}

TEST_F(AnimationStateTest, TrackOutsideTheRangeIsLoggedAndHarmless) {
    LogCapture log;
    // kMaxTracks is one past the last valid index. The caller still gets an entry, already ended,
    // so the result can be used without a null check.
    auto entry = state.SetAnimation(AnimationState::kMaxTracks, "turn", true);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->IsEnded());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "track 16 is outside 0..15"));
    EXPECT_EQ(state.AddAnimation(-1, "turn", true, 0)->TrackIndex(), -1);
    Step(0.25f);
    EXPECT_TRUE(recorder.Take().empty());
}

TEST(AnimationStateDeterminism, SameCallsGiveTheSamePose) {
    // Sprite names in the draw list point into the data, so each run's data outlives it.
    auto run = [](std::shared_ptr<const SkeletonData> data) {
        Skeleton skeleton(data);
        AnimationState state(data);
        state.DefaultMix = 0.3f;
        state.SetAnimation(0, "turn", true);
        state.AddAnimation(1, "grab", true, 0.1f);
        std::vector<SkeletonDrawItem> frames;
        // Steps vary between 1/60 s and 1/60 + 0.002 s, and the changes at frames 50 and 120 bring
        // a 0.3 s crossfade and a 0.4 s fade to setup into the comparison.
        for (int i = 0; i < 200; ++i) {
            if (i == 50) state.SetAnimation(0, "hold", false);
            if (i == 120) state.SetEmptyAnimation(0, 0.4f);
            state.Update(1.0f / 60 + (i % 3) * 0.001f);
            state.Apply(skeleton);
            skeleton.UpdateWorldTransforms();
            for (const auto& item : skeleton.DrawList())
                frames.push_back(item);
        }
        return frames;
    };
    auto dataA = animtest::ArmData();
    auto dataB = animtest::ArmData();
    auto a = run(dataA);
    auto b = run(dataB);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        // Compared exactly, without a tolerance: the two runs must do the same arithmetic in the
        // same order.
        EXPECT_EQ(a[i].Transform, b[i].Transform) << i;
        EXPECT_EQ(a[i].Tint, b[i].Tint) << i;
        EXPECT_EQ(a[i].Sprite, b[i].Sprite) << i;
    }
}
