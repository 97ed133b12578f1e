// Shuttling platforms, the swinging object, the paused tween box and depth sorting.

#include <gtest/gtest.h>

#include <limits>

#include "engine/scenerender/SpriteRenderer.h"
#include "gameplay/BoxMove.h"
#include "gameplay/BoxMove46.h"
#include "gameplay/Isometric2D.h"
#include "gameplay/ObjMovement.h"
#include "gameplay/TweenAnimation.h"
#include "tests/traps/TrapsTestSupport.h"

using namespace engine;
using trapstest::TrapsTest;

// At speed 2 the 4 units take 2 s each way. At 2.5 s the box has been on its way back for 0.5 s,
// so it stands at 4 - 2 × 0.5 = 3; at 4 s it is at 0 and turns again, which gives 2 at 5 s.
TEST_F(TrapsTest, BoxMoveAtSpeedTwoCrossesFourUnitsInTwoSecondsAndTurnsBackAtOnce) {
    GameObject* root = scene.CreateObject("Platform");
    GameObject* far = scene.CreateObject("Pos_1", root);
    far->GetTransform().SetPosition(Vec2{4.0f, 1.0f});
    GameObject* near = scene.CreateObject("Pos_2", root);
    near->GetTransform().SetPosition(Vec2{0.0f, 1.0f});
    GameObject* box = scene.CreateObject("Box", root);
    // Starts at z = 3, so that the z = 0 check below can only pass if the movement resets it.
    box->GetTransform().SetPosition(Vec3{0.0f, 1.0f, 3.0f});
    auto* move = root->AddComponent<BoxMove>();
    move->box = &box->GetTransform();
    move->pos_1 = &far->GetTransform();
    move->pos_2 = &near->GetTransform();
    move->speed = 2.0f;
    // The first frame runs before the clock is read, so the row times count from a platform
    // already set up, with pos_1 as its first target.
    scene.Tick(trapstest::kFrame);
    const double start = Now();
    EXPECT_EQ(move->target, move->pos_1);

    struct Row {
        double at;
        float x;
    };
    for (const Row row :
         {Row{1.0, 2.0f}, Row{2.0, 4.0f}, Row{2.5, 3.0f}, Row{4.0, 0.0f}, Row{5.0, 2.0f}}) {
        RunUntil(start + row.at);
        const Vec3 p = box->GetTransform().Position();
        // The tolerance of 0.05 is 0.025 s of travel at speed 2, which allows for times that do
        // not fall exactly on a frame.
        EXPECT_NEAR(p.x, row.x, 0.05f) << row.at;
        EXPECT_FLOAT_EQ(p.y, 1.0f);
        EXPECT_EQ(p.z, 0.0f) << "the box is kept at z = 0";
    }
}

namespace {

struct SwingRow {
    double at;
    float offset;  // from the start, along the axis
    float mirror;  // sign of the mirrored scale component
};

struct SwingCase {
    const char* name;
    MoveType type;
    float range;
    float speed;
    bool changeDirection;
    std::vector<SwingRow> rows;
};

// Each SwingCase becomes a test of its own, so a failure names the case.
class ObjMovementTest : public TrapsTest, public ::testing::WithParamInterface<SwingCase> {};

}  // namespace

// Places the object at (1, 2), away from the origin, so a movement that forgot its root position
// would miss the rows. Each row checks position and scale on the moving axis, and that the other
// axis keeps its start position and a scale of 1.
TEST_P(ObjMovementTest, SwingsAlongItsAxis) {
    const SwingCase& c = GetParam();
    GameObject* object = scene.CreateObject("Saw");
    object->GetTransform().SetPosition(Vec2{1.0f, 2.0f});
    object->GetTransform().SetLocalScale(Vec2{1.0f, 1.0f});
    auto* movement = object->AddComponent<ObjMovement>();
    movement->type = c.type;
    movement->range = c.range;
    movement->speed = c.speed;
    movement->changeDirection = c.changeDirection;
    scene.Tick(trapstest::kFrame);
    const double start = Now();
    EXPECT_EQ(movement->rootPosition.xy(), (Vec2{1.0f, 2.0f}));

    const bool isHorizontal = c.type == MoveType::Horizontal;
    for (const SwingRow& row : c.rows) {
        RunUntil(start + row.at);
        const Vec2 p = object->GetTransform().Position().xy();
        const Vec2 s = object->GetTransform().LocalScale();
        // Subtracts the start on the moving axis, 1 for x or 2 for y, as the rows hold offsets and
        // not positions.
        EXPECT_NEAR(isHorizontal ? p.x - 1.0f : p.y - 2.0f, row.offset, 0.06f) << row.at;
        EXPECT_FLOAT_EQ(isHorizontal ? p.y : p.x, isHorizontal ? 2.0f : 1.0f) << row.at;
        EXPECT_FLOAT_EQ(isHorizontal ? s.x : s.y, row.mirror) << row.at;
        EXPECT_FLOAT_EQ(isHorizontal ? s.y : s.x, 1.0f) << row.at;
    }
}

// The sign of range gives the direction of the first leg, and its size divided by speed gives the
// time of a leg. In "Vertical" that is 2 / 2 = 1 s: at 1.1 s the object is 0.1 s into the way
// back, at 2 - 0.2 = 1.8, with its y scale mirrored. The turn at 2 s mirrors it back to 1. With
// speed 0 it must neither move nor mirror, even with changeDirection set.
INSTANTIATE_TEST_SUITE_P(
    Axes, ObjMovementTest,
    ::testing::Values(
        // Range -3 at speed 1: 3 units left in 3 s, back in 3 s.
        SwingCase{
            "LeftAndBack",
            MoveType::Horizontal,
            -3.0f,
            1.0f,
            false,
            {{1.5, -1.5f, 1}, {3.0, -3.0f, 1}, {4.5, -1.5f, 1}, {6.0, 0.0f, 1}, {7.0, -1.0f, 1}}},
        SwingCase{"MirroredAtEachTurn",
                  MoveType::Horizontal,
                  -3.0f,
                  1.0f,
                  true,
                  {{2.9, -2.9f, 1}, {3.1, -2.9f, -1}, {6.1, -0.1f, 1}}},
        SwingCase{"Vertical",
                  MoveType::Vertical,
                  2.0f,
                  2.0f,
                  true,
                  {{0.5, 1.0f, 1}, {1.1, 1.8f, -1}, {2.1, 0.2f, 1}}},
        SwingCase{"NoSpeedStaysPut",
                  MoveType::Horizontal,
                  3.0f,
                  0.0f,
                  true,
                  {{1.0, 0.0f, 1}, {4.0, 0.0f, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// At speed 1 the object is near -1.5 when the level is won. The tolerance around -1.55 accepts a
// stop at once as well as one within the next 0.1 s. By 6 s an unstopped swing would be back near
// 0, so the exact match shows that it stood still.
TEST_F(TrapsTest, ObjMovementStopsMidWayOnceTheLevelIsWon) {
    GameObject* object = scene.CreateObject("Saw");
    auto* movement = object->AddComponent<ObjMovement>();
    movement->range = -3.0f;
    movement->speed = 1.0f;
    scene.Tick(trapstest::kFrame);
    const double start = Now();
    RunUntil(start + 1.5);
    level.isWin = true;
    RunFor(0.1);
    const float stoppedAt = object->GetTransform().Position().x;
    EXPECT_NEAR(stoppedAt, -1.55f, 0.08f);
    RunUntil(start + 6.0);
    EXPECT_EQ(object->GetTransform().Position().x, stoppedAt);
}

// The tween covers 12 units in 12 s at an even pace, so each second of running adds 1 unit and y
// shows the running time directly. At 7.5 s that is 3 s plus 1.5 s, so 4.5; at 10.5 s the second
// hold keeps it at 6.
TEST_F(TrapsTest, BoxMove46RunsItsTweenThreeSecondsAndHoldsItThree) {
    GameObject* object = scene.CreateObject("Crate");
    auto* tween = object->AddComponent<TweenAnimation>();
    tween->animationType = TweenAnimationType::LocalMove;
    tween->endValue = Vec3{0.0f, 12.0f, 0.0f};
    tween->duration = 12.0f;
    tween->ease = "Linear";
    // Switched off so that BoxMove46 alone decides when the tween runs.
    tween->autoPlay = false;
    object->AddComponent<BoxMove46>()->box = tween;
    scene.Tick(trapstest::kFrame);
    const double start = Now();

    auto y = [&] { return object->GetTransform().LocalPosition().y; };
    struct Row {
        double at;
        float y;
    };
    // Running 0-3 s and 6-9 s, holding 3-6 s: the authored motion takes 6 s of running for 6 units.
    for (const Row row : {Row{1.5, 1.5f}, Row{3.0, 3.0f}, Row{4.5, 3.0f}, Row{6.0, 3.0f},
                          Row{7.5, 4.5f}, Row{10.5, 6.0f}}) {
        RunUntil(start + row.at);
        EXPECT_NEAR(y(), row.y, 0.08f) << row.at;
    }
}

// A wrong ease name must cost only a warning: the tween still plays and ends exactly on its end
// value. Duration and autoPlay keep their defaults here, so the 1.2 s has to cover the default
// duration.
TEST_F(TrapsTest, TweenAnimationWarnsOfAnUnknownEaseAndStillPlays) {
    LogCapture log;
    GameObject* object = scene.CreateObject("Crate");
    auto* tween = object->AddComponent<TweenAnimation>();
    tween->endValue = Vec3{2.0f, 0.0f, 0.0f};
    tween->ease = "wobbly";
    scene.Tick(trapstest::kFrame);
    RunFor(1.2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown ease 'wobbly'"));
    EXPECT_FLOAT_EQ(object->GetTransform().Position().x, 2.0f);
}

// The fraction is cut off towards zero: 5000 - 6000.5 = -1000.5 gives -1000, where rounding down
// would give -1001. With y = -1.25 and offset -0.5 the sum is 5000.75, so 5000. Results that do
// not fit an int, such as both infinities and 1e12, all give the lowest int, whatever their sign.
TEST(Isometric2DOrder, IsTheIntegerPartOf5000MinusHeightPlusOffset) {
    struct Row {
        float y;
        float offset;
        int order;
    };
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr int kLowest = std::numeric_limits<int>::min();
    for (const Row row :
         {Row{0.0f, 0.0f, 5000}, Row{2.7f, 0.0f, 4997}, Row{-0.5f, 0.2f, 5000},
          Row{-1.25f, -0.5f, 5000}, Row{6000.5f, 0.0f, -1000}, Row{kInf, 0.0f, kLowest},
          Row{-kInf, 0.0f, kLowest}, Row{0.0f, 1e12f, kLowest}}) {
        EXPECT_EQ(Isometric2D::SortingOrderAt(row.y, row.offset), row.order)
            << row.y << " " << row.offset;
    }
}

// At y = 1 the order is 4999, and the move to y = 4 makes it 4996 only when runOnUpdate is set;
// otherwise the value from enabling stays.
TEST_F(TrapsTest, Isometric2DSortsWhenEnabledAndFollowsTheObjectWhenAsked) {
    struct Row {
        bool runOnUpdate;
        int orderAfterMove;
    };
    for (const Row row : {Row{false, 4999}, Row{true, 4996}}) {
        GameObject* object = scene.CreateObject("Chair");
        object->GetTransform().SetPosition(Vec2{0.0f, 1.0f});
        // The object is switched off while it is put together, so enabling happens with
        // runOnUpdate already set and the sprite in place. The order is then checked before a
        // frame has run.
        object->SetActive(false);
        auto* sprite = object->AddComponent<SpriteRenderer>();
        auto* sorting = object->AddComponent<Isometric2D>();
        sorting->runOnUpdate = row.runOnUpdate;
        object->SetActive(true);
        EXPECT_EQ(sorting->thisRenderer, sprite);
        EXPECT_EQ(sprite->SortingOrder(), 4999);
        object->GetTransform().SetPosition(Vec2{0.0f, 4.0f});
        scene.Tick(trapstest::kFrame);
        EXPECT_EQ(sprite->SortingOrder(), row.orderAfterMove) << row.runOnUpdate;
    }
}
