/*
 * Draws whole frames from sprites, lines, particles, skeletons and text, and compares single
 * pixels with the expected colours. Most tests add a camera and some renderers to the fixture's
 * scene, tick when something has to emit or animate, then call Render and look up a pixel by
 * screen position or, through At, by world position. With the default camera the 200 pixel frame
 * shows 10 units, 20 pixels each, with the world origin at pixel (100, 100) and blue behind
 * everything. Two of the skeleton tests go round the camera and send a DrawList straight to the
 * device.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scenerender/LineRenderer.h"
#include "engine/scenerender/ParticleSystem.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SkeletonDrawing.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/scenerender/TextMesh.h"
#include "engine/tween/TweenManager.h"
#include "tests/scenerender/SceneRenderTestSupport.h"

using namespace scenerendertest;

namespace {

SpriteRenderer* AddSprite(GameObject* object, const char* path, int order = 0) {
    return object->AddComponent<SpriteRenderer>(
        SpriteRendererDef{.sprite = {path}, .sorting = {.order = order}});
}

}  // namespace

TEST_F(SceneRenderTest, EachRendererDrawsWhereTheCameraPutsIt) {
    AddCamera();
    AddSprite(Object("Red", {-3, 3}), "Sprites/Red");
    Object("Mirrored", {2, 3})
        ->AddComponent<SpriteRenderer>(
            SpriteRendererDef{.sprite = {"Sprites/Halves"}, .flipX = true});
    Object("Line", {0, 0})
        ->AddComponent<LineRenderer>(LineRendererDef{
            .positions = {{-4, -1}, {-1, -1}}, .startWidth = 0.5f, .endWidth = 0.5f});
    Object("Burst", {2, -2})
        ->AddComponent<ParticleSystem>(ParticleSystemDef{.startLifetime = {10, 10},
                                                         .startSpeed = {0, 0},
                                                         .startColor = {1, 1, 0, 1},
                                                         .rateOverTime = 0,
                                                         .bursts = {{.count = 5}},
                                                         .shape = ParticleShape::Point});
    Object("Block", {-2, -3.5f})
        ->AddComponent<SkeletonAnimation>(
            SkeletonAnimationDef{.skeletonDataAsset = {"Skeletons/Block"}});
    // The particle burst needs a tick before there is anything of it to draw.
    scene.Tick(1.0f / 60);

    PixelBuffer px = Render();
    EXPECT_EQ(At(px, {-3, 3}), kRed32);
    EXPECT_EQ(At(px, {-3.4f, 3}), kRed32);
    // The sprite is centred on x -3 and reaches from -3.5 to -2.5, so -3.4 is just inside and -2.3
    // just outside.
    EXPECT_EQ(At(px, {-2.3f, 3}), kBlue32) << "a 100 pixel picture is one unit wide";
    EXPECT_EQ(At(px, {1.5f, 3}), kGreen32) << "flipX shows the right half on the left";
    EXPECT_EQ(At(px, {2.5f, 3}), kRed32);
    EXPECT_EQ(At(px, {-2.5f, -1}), kWhite32);
    // A width of 0.5 covers only 0.25 to each side of y -1, so -1.5 lies clear of the line.
    EXPECT_EQ(At(px, {-2.5f, -1.5f}), kBlue32);
    EXPECT_EQ(At(px, {2, -2}), kYellow32);
    EXPECT_EQ(At(px, {-2, -3}), kGreen32) << "the slot hangs half a unit above the root";
    EXPECT_EQ(At(px, {-2, -3.8f}), kBlue32);
    EXPECT_EQ(At(px, {0, 0}), kBlue32) << "the camera's background fills the rest";
}

TEST_F(SceneRenderTest, TheCameraPositionMovesTheView) {
    Camera* camera = AddCamera({1, 0});
    AddSprite(Object("Red", {1, 0}), "Sprites/Red");
    scene.Tick(1.0f / 60);
    EXPECT_EQ(Render().At(100, 100), kRed32);
    camera->GetTransform().SetPosition(Vec2{3, 0});
    camera->SetOrthographicSize(2.5f);  // 40 pixels per unit
    PixelBuffer px = Render();
    // At 40 pixels per unit the sprite, now 2 units left of the camera, is centred 80 pixels left
    // of the middle. It reaches 20 pixels to each side, so 25 to the right is background. No tick
    // separates the move from Render: the view is read when drawing.
    EXPECT_EQ(px.At(100 - 80, 100), kRed32);
    EXPECT_EQ(px.At(100 - 80 + 25, 100), kBlue32);
}

TEST_F(SceneRenderTest, SortingLayerThenOrderThenDepthDecideWhatIsOnTop) {
    AddCamera();
    struct Case {
        const char* name;
        int redLayer, redOrder;
        float redZ;
        int greenLayer, greenOrder;
        float greenZ;
        Color32 expected;
    };
    // Layers are compared first, then orders, then depth, where the smaller z is nearer. In the
    // layer case red wins with order -100 against 100 because its layer is 1. Red is always added
    // first and would lose a full tie, so the depth case with red at -1 shows that z really
    // decides.
    const Case cases[] = {
        {"higher order on top", 0, 2, 0, 0, 1, 0, kRed32},
        {"lower order below", 0, -1, 0, 0, 1, 0, kGreen32},
        {"layer beats order", 1, -100, 0, 0, 100, 0, kRed32},
        {"nearer z on top at equal order", 0, 0, -1, 0, 0, 1, kRed32},
        {"farther z below", 0, 0, 2, 0, 0, 1, kGreen32},
    };
    for (const Case& c : cases) {
        GameObject* red = Object("Red", {});
        red->GetTransform().SetLocalPosition(Vec3{0, 0, c.redZ});
        SpriteRenderer* r = AddSprite(red, "Sprites/Red");
        r->SetSortingLayer(c.redLayer);
        r->SetSortingOrder(c.redOrder);
        GameObject* green = Object("Green", {});
        green->GetTransform().SetLocalPosition(Vec3{0, 0, c.greenZ});
        SpriteRenderer* g = AddSprite(green, "Sprites/Green");
        g->SetSortingLayer(c.greenLayer);
        g->SetSortingOrder(c.greenOrder);
        scene.Tick(1.0f / 60);
        EXPECT_EQ(Render().At(100, 100), c.expected) << c.name;
        // All cases share the same spot and sample pixel, so a sprite left over from one could
        // cover the next.
        scene.Destroy(red);
        scene.Destroy(green);
        scene.Tick(1.0f / 60);
    }
}

TEST_F(SceneRenderTest, TiesDrawInTheOrderRenderersWereSwitchedOn) {
    AddCamera();
    SpriteRenderer* red = AddSprite(Object("Red", {}), "Sprites/Red");
    AddSprite(Object("Green", {}), "Sprites/Green");
    EXPECT_EQ(Render().At(100, 100), kGreen32);
    // Layer, order and depth are equal here, so only the switch-on order is left to decide.
    // Switching off and on again moves red to the end of that order, which puts it on top.
    red->SetEnabled(false);
    red->SetEnabled(true);
    EXPECT_EQ(Render().At(100, 100), kRed32);
}

TEST_F(SceneRenderTest, OnlyLiveRenderersAreListed) {
    AddCamera();
    GameObject* parent = Object("Parent", {});
    GameObject* child = scene.CreateObject("Child", parent);
    SpriteRenderer* sprite = AddSprite(child, "Sprites/Red");
    auto& system = WorldRenderSystem::Of(scene);
    EXPECT_EQ(system.RendererCount(), 1u);

    // Only the parent is switched off; the child's renderer must leave the list with it, and at
    // once, since no tick follows.
    parent->SetActive(false);
    EXPECT_EQ(system.RendererCount(), 0u);
    EXPECT_EQ(Render().At(100, 100), kBlue32);
    parent->SetActive(true);
    EXPECT_EQ(Render().At(100, 100), kRed32);
    sprite->SetEnabled(false);
    EXPECT_EQ(Render().At(100, 100), kBlue32);
    sprite->SetEnabled(true);
    scene.Destroy(parent);
    scene.Tick(1.0f / 60);
    EXPECT_EQ(system.RendererCount(), 0u);
    EXPECT_EQ(Render().At(100, 100), kBlue32);
}

TEST_F(SceneRenderTest, SpriteSizeComesFromThePictureOrTheAuthoredSize) {
    struct Case {
        const char* name;
        Vec2 size;
        float pixelsPerUnit;
        Vec2 expected;
    };
    // A zero side counts as not given. The picture is 200 by 100 pixels, so its own size is 2 by 1
    // at 100 per unit and 4 by 2 at 50. A width of 1 gives a height of 1 * 100 / 200 = 0.5, and a
    // height of 2 gives a width of 2 * 200 / 100 = 4.
    const Case cases[] = {
        {"own pixels at 100 per unit", {}, 100, {2, 1}},
        {"own pixels at 50 per unit", {}, 50, {4, 2}},
        {"both sides given", {3, 3}, 100, {3, 3}},
        {"width given, height by aspect", {1, 0}, 100, {1, 0.5f}},
        {"height given, width by aspect", {0, 2}, 100, {4, 2}},
    };
    for (const Case& c : cases) {
        auto* sprite =
            Object("Halves", {})
                ->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = {"Sprites/Halves"},
                                                                 .size = c.size,
                                                                 .pixelsPerUnit = c.pixelsPerUnit});
        EXPECT_EQ(sprite->Size(), c.expected) << c.name;
    }
}

TEST_F(SceneRenderTest, SpritesLoadPngWhenThereIsNoSvg) {
    // A second, small device paints the test picture: a frame with nothing drawn is just its
    // yellow clear colour. It has to be saved before the sprite is added, because the sprite's
    // size is read right after that.
    RenderDevice painter{RenderDeviceDef{.width = 10, .height = 10}};
    painter.BeginFrame({1, 1, 0, 1});
    painter.EndFrame();
    ASSERT_TRUE(painter.SavePNG((assets / "Sprites/Yellow.png").string()));
    AddCamera();
    SpriteRenderer* sprite = AddSprite(Object("Yellow", {}), "Sprites/Yellow");
    EXPECT_EQ(sprite->GetSprite().NativeSize(), (Vec2{10, 10}));
    // 10 pixels at 100 per unit make 0.1 units, only 2 pixels on screen, so the sample has to be
    // at the very centre.
    EXPECT_EQ(Render().At(100, 100), kYellow32);
}

TEST_F(SceneRenderTest, AMissingSpriteIsLoggedOnceAndDrawnAsAPlaceholder) {
    AddCamera();
    LogCapture log;
    AddSprite(Object("Coin", {}), "Sprites/Nope");
    AddSprite(Object("Coin2", {}), "Sprites/Nope");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SpriteRenderer on 'Coin': field sprite"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sprites/Nope"));
    // Two objects name the same missing picture but leave one error between them, so both checks
    // above match the same record, and it names the first object.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    Color32 c = Render().At(100, 100);
    EXPECT_FALSE(Near(c, kBlue32)) << "the placeholder shows";
}

TEST_F(SceneRenderTest, FadesDriveSpriteAlpha) {
    AddCamera();
    SpriteRenderer* sprite = AddSprite(Object("Red", {}), "Sprites/Red");
    // Linear easing makes half the time mean half the fade: 15 frames are 0.25 of 0.5 s, so alpha
    // is 0.5. One frame is worth 1/30 of alpha, more than the 0.02 allowed, so starting a frame
    // late would fail.
    TweenManager::Of(scene).Fade(*sprite, 0.0f, 0.5f).SetEase(Ease::Linear);
    for (int i = 0; i < 15; ++i)
        scene.Tick(1.0f / 60);
    EXPECT_NEAR(sprite->GetAlpha(), 0.5f, 0.02f);
    EXPECT_EQ(sprite->GetColor().r, 1.0f) << "the colour is kept";
    // Half red over the blue background mixes to about equal parts of both.
    EXPECT_TRUE(Near(Render().At(100, 100), {128, 0, 127, 255}, 6));
    // 35 frames in all are about 0.58 s, past the end of the fade; alpha must rest at exactly 0
    // and not run below it.
    for (int i = 0; i < 20; ++i)
        scene.Tick(1.0f / 60);
    EXPECT_EQ(sprite->GetAlpha(), 0.0f);
    EXPECT_EQ(Render().At(100, 100), kBlue32);
}

TEST_F(SceneRenderTest, LinePositionsChangeAtRunTimeInLocalOrWorldSpace) {
    AddCamera();
    GameObject* object = Object("Hint", {2, 0});
    auto* line = object->AddComponent<LineRenderer>(
        LineRendererDef{.positions = {{0, 0}, {0, 0}}, .startWidth = 0.4f, .endWidth = 0.4f});
    EXPECT_EQ(Render().At(100 + 60, 100), kBlue32) << "a line of no length shows nothing";
    // The line now runs from x 0 to 3 in world space. If the object's position of 2 were added, it
    // would run from 2 to 5, and these two samples are chosen to tell the cases apart once the
    // space is switched below.
    line->SetPosition(1, {3, 0});
    PixelBuffer px = Render();
    EXPECT_EQ(At(px, {2.5f, 0}), kWhite32) << "world points ignore the object's position";
    EXPECT_EQ(At(px, {-0.5f, 0}), kBlue32);
    line->SetUseWorldSpace(false);
    px = Render();
    EXPECT_EQ(At(px, {4.5f, 0}), kWhite32) << "local points follow the object";
    EXPECT_EQ(At(px, {1.5f, 0}), kBlue32);

    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(2), (Vec3{3, 0, 0})) << "new points copy the last one";
    line->SetPositionCount(1);
    // Pixel 160 is x 3, which the local line from 2 to 5 covered until its points were taken away.
    EXPECT_EQ(Render().At(100 + 60, 100), kBlue32) << "one point draws nothing";
}

TEST_F(SceneRenderTest, RoundCapsReachPastTheEnds) {
    AddCamera();
    auto* line = Object("Line", {})
                     ->AddComponent<LineRenderer>(LineRendererDef{
                         .positions = {{-1, 0}, {1, 0}}, .startWidth = 1, .endWidth = 1});
    EXPECT_EQ(At(Render(), {1.3f, 0}), kBlue32);
    line->SetRoundCaps(true);
    // A round cap adds half the width, 0.5, beyond the end at x 1, so it reaches 1.5 and covers
    // 1.3.
    EXPECT_EQ(At(Render(), {1.3f, 0}), kWhite32);
}

TEST_F(SceneRenderTest, SkeletonsFollowTheirAnimationAndAlpha) {
    AddCamera();
    auto* block = Object("Block", {0, -3})
                      ->AddComponent<SkeletonAnimation>(SkeletonAnimationDef{
                          .skeletonDataAsset = {"Skeletons/Block"}, .animationName = "rise"});
    scene.Tick(1.0f / 60);
    // The root is at y -3 and the square's centre half a unit higher; the square is one unit high
    // and covers -3 to -2.
    EXPECT_EQ(At(Render(), {0, -2.5f}), kGreen32);
    for (int i = 0; i < 30; ++i)
        scene.Tick(1.0f / 60);  // half way: the root is 1 higher
    PixelBuffer px = Render();
    EXPECT_EQ(At(px, {0, -1.5f}), kGreen32);
    // After the rise the square covers about -2 to -1, so its old place shows background again.
    EXPECT_EQ(At(px, {0, -2.8f}), kBlue32);

    EXPECT_TRUE(block->SetSkin("red"));
    block->SetAlpha(0.5f);
    // Skin and alpha take effect in the next Render without another tick. The red skin at half
    // alpha over blue gives the same mix as a half-faded sprite.
    EXPECT_TRUE(Near(At(Render(), {0, -1.5f}), {128, 0, 127, 255}, 6));
    block->SetAlpha(0.0f);
    EXPECT_EQ(At(Render(), {0, -1.5f}), kBlue32);
}

TEST_F(SceneRenderTest, SkeletonsDrawOnScreenAtARect) {
    auto data = SkeletonDataCache::Load("Skeletons/Block");
    Skeleton skeleton(data);
    DrawList list;
    // Root at the rect's bottom centre, 40 pixels per unit: the square spans x 80..120 and
    // y 120..160 (screen y grows downwards).
    AppendSkeletonToDrawList(
        list, skeleton,
        SkeletonScreenPlacement{
            .rect = {60, 100, 80, 60}, .pivot = {0.5f, 1.0f}, .pixelsPerUnit = 40});
    device.BeginFrame({0, 0, 1, 1});
    device.Draw(list);
    device.EndFrame();
    PixelBuffer px = device.ReadPixels();
    EXPECT_EQ(px.At(100, 140), kGreen32);
    // Just inside the top left corner of the square, while the two samples below lie 4 pixels
    // beyond its bottom and top edges.
    EXPECT_EQ(px.At(82, 122), kGreen32);
    EXPECT_EQ(px.At(100, 164), kBlue32);
    EXPECT_EQ(px.At(100, 116), kBlue32);
}

TEST_F(SceneRenderTest, ScreenSkeletonsKeepTheirPicturesUpright) {
    // The skeleton is written to the asset folder before Load looks for it. Its one slot carries a
    // picture with four differently coloured quarters, so a flip on either axis would show.
    testsupport::WriteFile(assets / "Skeletons/Sign.json", R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "s", "bone": "root", "attachment": "s"}],
      "attachments": [{"slot": "s", "name": "s", "sprite": "Sprites/Quarters", "width": 2, "height": 2}]})");
    Skeleton skeleton(SkeletonDataCache::Load("Skeletons/Sign"));
    DrawList list;
    AppendSkeletonToDrawList(
        list, skeleton, SkeletonScreenPlacement{.rect = {0, 0, 200, 200}, .pixelsPerUnit = 50});
    device.BeginFrame({0, 0, 1, 1});
    device.Draw(list);
    device.EndFrame();
    PixelBuffer px = device.ReadPixels();
    // The picture is 2 units or 100 pixels wide and covers 50 to 150 both ways, so the samples hit
    // the middle of each quarter. Skeletons count y upwards and the screen downwards; if that flip
    // also turned the picture over, yellow would be here instead of red.
    EXPECT_EQ(px.At(75, 75), kRed32);
    EXPECT_EQ(px.At(125, 75), kGreen32);
    EXPECT_EQ(px.At(75, 125), kYellow32);
    EXPECT_EQ(px.At(125, 125), kWhite32);
}

TEST_F(SceneRenderTest, WorldTextIsDrawn) {
    AddCamera();
    Object("Label", {})
        ->AddComponent<TextMesh>(TextMeshDef{.text = "MMMM", .fontSize = 2, .color = {1, 1, 0, 1}});
    PixelBuffer px = Render();
    int yellow = 0;
    // Counts text-coloured pixels along the middle row instead of testing fixed ones, because the
    // exact place of the strokes depends on the font. The wide tolerance admits softened edges.
    for (int x = 40; x < 160; ++x)
        yellow += Near(px.At(x, 100), kYellow32, 40) ? 1 : 0;
    EXPECT_GT(yellow, 10);
}

TEST_F(SceneRenderTest, ParticlesChangeColourAndSizeOverTheirLife) {
    AddCamera();
    ParticleSystemDef def{.startLifetime = {1, 1},
                          .startSpeed = {0, 0},
                          .startSize = {2, 2},
                          .rateOverTime = 0,
                          .bursts = {{.count = 1}},
                          .shape = ParticleShape::Point,
                          .colorOverLifetime = {{0, kWhite}, {1, {1, 0, 0, 1}}},
                          .sizeOverLifetime = {{0, 1}, {1, 0}}};
    // The same settings serve both systems: first as circles that change colour, then as sprites
    // with the colour keys removed so that the picture keeps its own green.
    Object("Circles", {-2, 0})->AddComponent<ParticleSystem>(def);
    def.renderMode = ParticleRenderMode::Sprite;
    def.sprite = {"Sprites/Green"};
    def.colorOverLifetime = {};
    Object("Sprites", {2, 0})->AddComponent<ParticleSystem>(def);
    scene.Tick(1.0f / 64);
    PixelBuffer px = Render();
    // The particle was emitted by this one tick and has age 0, so it has its full size of 2 and
    // reaches 1 unit from its centre; 0.7 is inside.
    EXPECT_EQ(At(px, {-2.7f, 0}), kWhite32);
    EXPECT_EQ(At(px, {2.7f, 0.7f}), kGreen32) << "a square picture fills its corners";
    for (int i = 0; i < 32; ++i)
        scene.Tick(1.0f / 64);  // half the life: half the size
    px = Render();
    EXPECT_EQ(At(px, {-2.7f, 0}), kBlue32);
    // At age 0.5 the colour lies midway between white and red, so green and blue have dropped to
    // half. The size factor is 0.5 as well, so the reach is 0.5: offsets of 0.7 are now outside
    // and 0.3 is still inside.
    EXPECT_TRUE(Near(At(px, {-2, 0}), {255, 128, 128, 255}, 4)) << "half way to red";
    EXPECT_EQ(At(px, {2.7f, 0.7f}), kBlue32);
    EXPECT_EQ(At(px, {2.3f, 0.3f}), kGreen32);
}
