/*
 * Checks how a SkeletonAnimation component shares its data, steps with the scene and takes its
 * starting settings. AddSkeleton puts the component on a new object, scene.Tick drives it, and the
 * tests read the track, the pose or the listener's calls afterwards. The fixture points the asset
 * root at a temporary folder holding Block, whose "rise" lifts the root by 2 in one second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "tests/scenerender/SceneRenderTestSupport.h"

using namespace scenerendertest;

namespace {

SkeletonAnimation* AddSkeleton(Scene& scene, SkeletonAnimationDef def) {
    return scene.CreateObject("Head")->AddComponent<SkeletonAnimation>(std::move(def));
}

}  // namespace

TEST_F(SceneRenderTest, SkeletonDataIsLoadedOnceByResourcePath) {
    // test_head lives in the source tree, so the root set by the fixture is replaced here; the
    // fixture's destructor resets it.
    Assets::SetRoot(testsupport::SourceDir() / "assets");
    SkeletonAnimationDef def{
        .skeletonDataAsset = {"Skeletons/test_head"}, .animationName = "idle", .loop = true};
    SkeletonAnimation* a = AddSkeleton(scene, def);
    SkeletonAnimation* b = AddSkeleton(scene, def);
    EXPECT_EQ(a->Data(), b->Data());
    EXPECT_NE(a->Data()->FindAnimation("idle"), nullptr);
    EXPECT_NE(&a->GetSkeleton(), &b->GetSkeleton()) << "each instance poses its own";

    // A weak pointer watches the data without keeping it alive. Both users must be gone before
    // ReleaseUnused, or the data would still be held; a and b must not be used after this.
    std::weak_ptr<const SkeletonData> weak = a->Data();
    scene.Destroy(&a->GetGameObject());
    scene.Destroy(&b->GetGameObject());
    scene.Tick(1.0f / 60);
    SkeletonDataCache::ReleaseUnused();
    EXPECT_TRUE(weak.expired());
}

TEST_F(SceneRenderTest, SkeletonsStepOnScaledTime) {
    SkeletonAnimation* head = AddSkeleton(
        scene, {.skeletonDataAsset = {"Skeletons/Block"}, .animationName = "rise", .loop = true});
    auto track = head->GetCurrent(0);
    ASSERT_NE(track, nullptr);
    // Steps of 1/64 are exact in binary, so the sums carry no rounding: 16 / 64 = 0.25 s, and 0.25
    // * 2 lifts the root to 0.5.
    for (int i = 0; i < 16; ++i)
        scene.Tick(1.0f / 64);
    EXPECT_FLOAT_EQ(track->TrackTime(), 0.25f);
    EXPECT_FLOAT_EQ(head->GetSkeleton().WorldTransform(0).ty, 0.5f) << "posed after Update";

    scene.GetClock().timeScale = 0.5f;
    for (int i = 0; i < 16; ++i)
        scene.Tick(1.0f / 64);
    EXPECT_FLOAT_EQ(track->TrackTime(), 0.375f);
    scene.GetClock().timeScale = 1;
    // The component's own scale now acts alone: 0.375 + 0.25 * 2 = 0.875, still inside the
    // one-second loop.
    head->SetTimeScale(2);
    for (int i = 0; i < 16; ++i)
        scene.Tick(1.0f / 64);
    EXPECT_FLOAT_EQ(track->TrackTime(), 0.875f);
}

TEST_F(SceneRenderTest, SkeletonListenersRunInTheFrame) {
    SkeletonAnimation* head = AddSkeleton(scene, {.skeletonDataAsset = {"Skeletons/Block"}});
    std::vector<std::string> seen;
    head->AddListener({.OnComplete = [&](TrackEntry& e) { seen.push_back(e.AnimationName()); }});
    head->SetAnimation(0, "rise", false);
    // 63 / 64 falls short of the one-second duration; the next tick lands on 1 exactly and
    // completes it.
    for (int i = 0; i < 63; ++i)
        scene.Tick(1.0f / 64);
    EXPECT_TRUE(seen.empty());
    scene.Tick(1.0f / 64);
    EXPECT_EQ(seen, std::vector<std::string>{"rise"});
}

TEST_F(SceneRenderTest, SkeletonStartsWithItsSkinFlipAndAnimation) {
    SkeletonAnimation* head = AddSkeleton(scene, {.skeletonDataAsset = {"Skeletons/Block"},
                                                  .initialSkinName = "red",
                                                  .animationName = "rise",
                                                  .initialFlipX = true});
    Skeleton& skeleton = head->GetSkeleton();
    EXPECT_EQ(skeleton.SkinNames(), std::vector<std::string>{"red"});
    EXPECT_TRUE(skeleton.IsFlipX());
    EXPECT_EQ(head->GetAnimationState().GetCurrent(0)->AnimationName(), "rise");
    head->SetAlpha(0.25f);
    EXPECT_EQ(skeleton.Alpha(), 0.25f);
    EXPECT_EQ(head->GetAlpha(), 0.25f);
}
