// The self-drawing hint line, the looping line animator and the tutorial hand, on a bare scene
// with tweens.

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/LineRenderer.h"
#include "engine/scenerender/ParticleSystem.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/Hint.h"
#include "gameplay/LineAnimator.h"
#include "gameplay/Tutorial.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Drives components on an empty scene in fixed steps of 1/60 s, so timings can be checked to
// within a few frames. Components do their setup on the first tick, which is why tests fill in the
// fields before calling Tick.
class HintTutorialTest : public ::testing::Test {
protected:
    HintTutorialTest() { engine::TweenManager::Of(scene); }

    // Rounds to whole frames, so 0.15 s gives 9. Plain truncation could lose a frame when the
    // float division lands just under a whole number.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i)
            scene.Tick(kFrame);
    }

    // A straight line of `count` points one unit apart along x.
    engine::LineRenderer* AddLine(engine::GameObject* object, int count) {
        // Point i lies at x = i, so the x of any point tells how far along the path the drawing
        // has come.
        auto* line = object->AddComponent<engine::LineRenderer>();
        std::vector<engine::Vec3> points;
        for (int i = 0; i < count; ++i)
            points.push_back(engine::Vec3{static_cast<float>(i), 0, 0});
        line->SetPositions(points);
        return line;
    }

    engine::Scene scene;
};

}  // namespace

TEST(HintSegmentTime, DivisorIsCappedAtThirtyPoints) {
    struct Case {
        float duration;
        int points;
        float segment;
    };
    // The time is shared among the points, but among 30 at most: 50 points give 3 / 30 = 0.1 s and
    // 10 points give 3 / 10 = 0.3 s. With no points the result is 0 instead of a division by zero.
    for (const Case c : {Case{3, 50, 0.1f}, Case{3, 10, 0.3f}, Case{3, 30, 0.1f}, Case{3, 0, 0}})
        EXPECT_FLOAT_EQ(Hint::SegmentTime(c.duration, c.points), c.segment) << c.points;
}

TEST_F(HintTutorialTest, HintIsHiddenThenGrowsAlongItsPath) {
    engine::GameObject* object = scene.CreateObject("Hint");
    engine::LineRenderer* line = AddLine(object, 10);
    auto* hint = object->AddComponent<Hint>();
    // Ten points over 3 s make 0.3 s a segment, the figure the checks below are built on.
    hint->animationDuration = 3.0f;
    // The first tick switches the line off and records its point count, so both are ready before
    // ShowHint.
    scene.Tick(kFrame);
    EXPECT_FALSE(line->IsEnabled());
    EXPECT_EQ(hint->pointsCount, 10);

    hint->ShowHint();
    EXPECT_TRUE(line->IsEnabled());
    EXPECT_FLOAT_EQ(line->GetPosition(9).x, 0.0f);  // collapsed onto the first point
    Run(0.15f);
    EXPECT_NEAR(line->GetPosition(1).x, 0.5f, 0.03f);  // halfway through a 0.3 s segment
    // Points not reached yet travel with the tip, so the last point has the same x as point 1
    // while the first segment grows.
    EXPECT_NEAR(line->GetPosition(9).x, 0.5f, 0.03f);
    // 0.35 s have now passed. The first segment ended at 0.3 s and the second is at most 0.05 /
    // 0.3, or about 0.17, of the way, which keeps point 2 under 1.2.
    Run(0.2f);
    EXPECT_FLOAT_EQ(line->GetPosition(1).x, 1.0f);
    EXPECT_LT(line->GetPosition(2).x, 1.2f);
    Run(9 * 0.3f + 9 * kFrame);  // every segment, plus the frame each one ends on
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(line->GetPosition(i).x, static_cast<float>(i));
}

// A single point has no segment to draw, so the routine finishes inside ShowHint and none is left
// running, even before the next tick.
TEST_F(HintTutorialTest, OnePointLineDrawsNothingAndEndsAtOnce) {
    engine::GameObject* object = scene.CreateObject("Hint");
    engine::LineRenderer* line = AddLine(object, 1);
    auto* hint = object->AddComponent<Hint>();
    scene.Tick(kFrame);
    hint->ShowHint();
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
    EXPECT_FLOAT_EQ(line->GetPosition(0).x, 0.0f);
}

TEST_F(HintTutorialTest, LineAnimatorShowsTheFullLineThenRedrawsItAfterASecond) {
    engine::GameObject* object = scene.CreateObject("Lines");
    engine::LineRenderer* line = AddLine(object, 5);
    auto* animator = object->AddComponent<LineAnimator>();
    animator->animationDuration = 1.0f;  // 0.2 s a segment
    // Five points have four segments, 0.8 s of drawing. The line is whole at 0.9 s because the
    // first pass shows it in full, and at 1.1 s the second pass is still in its first segment.
    Run(0.9f);
    EXPECT_FLOAT_EQ(line->GetPosition(4).x, 4.0f);  // the first pass had nothing to draw
    Run(0.2f);
    EXPECT_LT(line->GetPosition(4).x, 1.0f);  // redrawing from the first point
    // At 2.3 s the redrawing that began at about 1 s is complete and the animator is waiting
    // before the next one.
    Run(1.2f);
    EXPECT_FLOAT_EQ(line->GetPosition(4).x, 4.0f);
    // The animator loops without end, so switching its object off is what stops the routine.
    object->SetActive(false);
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(HintTutorialTest, LineAnimatorTipEffectFollowsEveryRedrawing) {
    engine::GameObject* object = scene.CreateObject("Cable");
    engine::LineRenderer* line = AddLine(object, 5);
    line->SetUseWorldSpace(true);
    // The spark is a child of the line's object and is not handed to the animator, which has to
    // find it by itself. It must therefore exist before the animator's first tick.
    engine::GameObject* spark = scene.CreateObject("Spark", object);
    spark->AddComponent<engine::ParticleSystem>();
    auto* animator = object->AddComponent<LineAnimator>();
    animator->animationDuration = 1.0f;
    // Three drawings, each moving the spark along the line to its end.
    Run(1.0f + 2.0f + 2.0f + 0.5f);
    // The spark is created at x = 0, so a positive x shows that the animator has moved it.
    EXPECT_GT(spark->GetTransform().Position().x, 0.0f);
    object->SetActive(false);
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(HintTutorialTest, TutorialWithoutAHandStillShowsAndHidesItsHintObject) {
    engine::GameObject* object = scene.CreateObject("Tutorial");
    engine::GameObject* hintObj = scene.CreateObject("HintObj", object);
    auto* tutorial = object->AddComponent<Tutorial>();
    // Only the hint object is set. The hand, its sprite, the start point and the line stay null,
    // and showing and hiding must cope with that.
    tutorial->hintObj = hintObj;
    scene.Tick(kFrame);
    EXPECT_FALSE(hintObj->ActiveSelf());
    tutorial->ShowTutorial();
    EXPECT_TRUE(hintObj->ActiveInHierarchy());
    tutorial->HideTutorial();
    EXPECT_FALSE(hintObj->ActiveInHierarchy());
}

TEST_F(HintTutorialTest, HandCycleTakesItsFadesMoveAndPause) {
    engine::GameObject* object = scene.CreateObject("Tutorial");
    engine::GameObject* hand = scene.CreateObject("Hand", object);
    auto* sprite = hand->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* start = scene.CreateObject("Start", object);
    // The start point is at x = -1 and the line runs from 0 to 9, so the hand's x alone tells
    // whether it is at the start or at the end of the path.
    start->GetTransform().SetPosition(engine::Vec2{-1, 0});
    engine::GameObject* path = scene.CreateObject("Path", object);
    engine::LineRenderer* line = AddLine(path, 10);
    auto* tutorial = object->AddComponent<Tutorial>();
    tutorial->hand = hand;
    tutorial->handSprite = sprite;
    tutorial->startPoint = &start->GetTransform();
    tutorial->lineRenderer = line;
    // The first tick hides the hand and the path and sets the sprite's alpha to 0, so that the
    // first fade has something to do.
    scene.Tick(kFrame);
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_FALSE(path->ActiveSelf());
    EXPECT_FLOAT_EQ(sprite->GetAlpha(), 0.0f);

    tutorial->ShowTutorial();
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_TRUE(path->ActiveSelf());
    // 0.25 grow, 0.25 fade in, 10 points × 0.02 s of travel, 0.25 fade out; each step starts
    // counting on the frame after the one before ended.
    const float cycle = 0.25f + 0.25f + 10 * 0.02f + 0.25f;
    // After 0.35 s the growing is over and the fade in has run for about 0.1 s, so some alpha must
    // show.
    Run(0.25f + 0.1f);
    EXPECT_GT(sprite->GetAlpha(), 0.0f);
    float elapsed = 0.35f;
    // The cap of 2 s ends the loop if the flag is never set, and the comparison with the 0.95 s
    // cycle then fails instead of the test hanging.
    while (!tutorial->completeCycle && elapsed < 2.0f) {
        scene.Tick(kFrame);
        elapsed += kFrame;
    }
    EXPECT_NEAR(elapsed, cycle, 5 * kFrame);
    EXPECT_NEAR(hand->GetTransform().Position().x, 9.0f, 1e-3);
    // The pause lasts between 1.2 s and 1.3 s from the end of the cycle. The flag stays set all
    // through it and is cleared when the next cycle begins.
    Run(1.2f);
    EXPECT_TRUE(tutorial->completeCycle);  // still pausing
    Run(0.1f);
    EXPECT_FALSE(tutorial->completeCycle);  // the next cycle started at the start point
    EXPECT_NEAR(hand->GetTransform().Position().x, -1.0f, 1e-3);
}
