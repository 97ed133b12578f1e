/*
 * Loads scenes from prefab JSON and checks that the render components get their fields, draw with
 * them, and survive bad ones. The path is the same in both tests: Parse turns the text into an
 * asset, Instantiate builds its objects in the fixture's scene, and a tick lets particles and
 * animations start before anything is drawn. LogCapture is opened before parsing, so problems from
 * every step of the load end up in one log.
 */
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/scenerender/LineRenderer.h"
#include "engine/scenerender/ParticleSystem.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/scenerender/TextMesh.h"
#include "tests/scenerender/SceneRenderTestSupport.h"

using namespace scenerendertest;

namespace {

// One object for each kind of renderer, placed apart so that the pixels sampled below belong to a
// single object. The zero in the Goal's size means that side is not given and follows from the
// picture. The head's time scale of 0 holds its animation at the start.
constexpr const char* kLevel = R"({"root": {"name": "Level", "children": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
    {"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": "#0000FF"}}]},
  {"name": "Goal", "position": [-3, 3], "components": [
    {"type": "SpriteRenderer", "fields": {"sprite": "Sprites/Halves", "flipX": true,
      "size": [2, 0], "sortingOrder": 3}}]},
  {"name": "Hint", "components": [
    {"type": "LineRenderer", "fields": {"positions": [[1, 3], [4, 3]], "startWidth": 0.5,
      "endWidth": 0.5, "startColor": "#FFFF00", "endColor": "#FFFF00", "hasRoundCaps": true,
      "join": "Miter"}}]},
  {"name": "Smoke", "position": [2, -2], "components": [
    {"type": "ParticleSystem", "fields": {"looping": false, "duration": 1,
      "startLifetime": [2, 2], "startSpeed": [0, 0], "startColor": "#FFFFFF",
      "rateOverTime": 0, "bursts": [{"time": 0, "count": 3}], "shape": "Point",
      "simulationSpace": "World", "sizeOverLifetime": [{"time": 0, "size": 1},
      {"time": 1, "size": 0}], "colorOverLifetime": [{"time": 0, "color": "#FFFFFFFF"}],
      "randomSeed": 5, "sortingLayer": 1}}]},
  {"name": "Head", "position": [-2, -3.5], "components": [
    {"type": "SkeletonAnimation", "fields": {"skeletonDataAsset": "Skeletons/Block",
      "initialSkinName": "red", "animationName": "rise", "loop": true, "timeScale": 0}}]},
  {"name": "Label", "position": [0, -4.5], "components": [
    {"type": "TextMesh", "fields": {"text": "Hi", "fontSize": 0.5, "alignment": "Left"}}]}
]}})";

}  // namespace

TEST_F(SceneRenderTest, APrefabOfRenderComponentsLoadsAndDraws) {
    LogCapture log;
    auto asset = Prefab::Parse("Levels/Test", kLevel);
    // On a failed parse the last log record is printed as the reason.
    ASSERT_NE(asset, nullptr) << (log.Records().empty() ? "" : log.Records().back().message);
    GameObject* level = Prefab::Instantiate(asset, scene);
    ASSERT_NE(level, nullptr);
    // The burst at time 0 is emitted by this tick; without it Smoke would have no particles to
    // count or draw.
    scene.Tick(1.0f / 60);

    auto* goal = level->FindChild("Goal")->GetComponent<SpriteRenderer>();
    // The picture is twice as wide as it is high, so an authored width of 2 gives a height of 1.
    EXPECT_EQ(goal->Size(), (Vec2{2, 1}));
    EXPECT_EQ(goal->SortingOrder(), 3);
    auto* smoke = level->FindChild("Smoke")->GetComponent<ParticleSystem>();
    EXPECT_EQ(smoke->ParticleCount(), 3u);
    EXPECT_EQ(smoke->SortingLayer(), 1);
    auto* head = level->FindChild("Head")->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(head->TimeScale(), 0.0f);
    ASSERT_NE(head->GetCurrent(0), nullptr);
    EXPECT_EQ(head->GetCurrent(0)->AnimationName(), "rise");

    PixelBuffer px = Render();
    // The Goal spans x from -4 to -2, and flipX swaps its halves: green is now on the left and red
    // on the right.
    EXPECT_EQ(At(px, {-3.5f, 3}), kGreen32);
    EXPECT_EQ(At(px, {-2.5f, 3}), kRed32);
    EXPECT_EQ(At(px, {2.5f, 3}), kYellow32);
    EXPECT_EQ(At(px, {2, -2}), kWhite32);
    // The block's square is centred half a unit above its root, so a root at y -3.5 is sampled at
    // -3.
    EXPECT_EQ(At(px, {-2, -3}), kRed32) << "the red skin, held at the start by time scale 0";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SceneRenderTest, BadRenderFieldsAreLoggedAndDefaulted) {
    LogCapture log;
    auto asset = Prefab::Parse("Levels/Bad", R"({"root": {"name": "Bad", "children": [
      {"name": "Coin", "components": [{"type": "SpriteRenderer", "fields": {
        "sprite": "Sprites/Coin", "pixelsPerUnit": 0}}]},
      {"name": "Head", "components": [{"type": "SkeletonAnimation", "fields": {
        "skeletonDataAsset": "Skeletons/Nope", "animationName": "idle"}}]},
      {"name": "Body", "components": [{"type": "SkeletonAnimation", "fields": {
        "skeletonDataAsset": "Skeletons/Block", "initialSkinName": "blue"}}]}]}})");
    // Bad field values do not make the parse fail; they are reported in the log and the objects
    // are still built.
    ASSERT_NE(asset, nullptr);
    GameObject* root = Prefab::Instantiate(asset, scene);
    scene.Tick(1.0f / 60);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SpriteRenderer on 'Coin': field pixelsPerUnit"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field sprite names sprite 'Sprites/Coin'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "skeleton 'Skeletons/Nope' has no .json"));
    EXPECT_TRUE(log.ContainsText("no skin \"blue\""));
    // A scale of 0 pixels per unit cannot give a size, so the default of 100 takes its place.
    EXPECT_EQ(root->FindChild("Coin")->GetComponent<SpriteRenderer>()->PixelsPerUnit(), 100.0f);
    Render();  // a skeleton with nothing in it draws nothing and does not fail
}
