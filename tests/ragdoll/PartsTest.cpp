// The small pieces: Balance, HandItem, IgnoreCollision, the touch marker and the camera zoom.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/Camera.h"
#include "gameplay/Balance.h"
#include "gameplay/BodyPart.h"
#include "gameplay/CameraZoom.h"
#include "gameplay/EffectAction.h"
#include "gameplay/HandItem.h"
#include "gameplay/IgnoreCollision.h"
#include "tests/ragdoll/RagdollFixture.h"

namespace ragdolltest {
namespace {

using engine::Vec2;

// Angles in degrees; `delta` is the signed turn that leads from `current` to `target`.
struct AngleCase {
    float current;
    float target;
    float delta;
};

class DeltaAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(DeltaAngleTest, ShortestSignedTurn) {
    EXPECT_NEAR(Balance::DeltaAngle(GetParam().current, GetParam().target), GetParam().delta,
                1e-4f);
}

// The turn goes the short way across the wrap: 350 to 10 is +20, and -170 to 170 is -20 rather
// than 340. Whole turns drop out, so 720 to 30 is 30, and the tie at half a turn comes out as
// +180.
INSTANTIATE_TEST_SUITE_P(Balance, DeltaAngleTest,
                         ::testing::Values(AngleCase{0, 90, 90}, AngleCase{90, 0, -90},
                                           AngleCase{350, 10, 20}, AngleCase{10, 350, -20},
                                           AngleCase{-170, 170, -20}, AngleCase{720, 30, 30},
                                           AngleCase{0, 180, 180}));

TEST_F(RagdollTest, BalanceTurnsTheBodyAShareOfTheWayEachFrame) {
    world->SetGravity({0.0f, 0.0f});
    engine::GameObject* object = scene.CreateObject("Torso");
    object->GetTransform().SetRotation(60.0f);
    auto* rb = object->AddComponent<engine::Rigidbody2D>();
    object->AddComponent<engine::BoxCollider2D>();
    auto* balance = object->AddComponent<Balance>();
    balance->rb = rb;
    balance->force = 6.0f;  // a tenth of the way per 1/60 s frame
    Tick();
    // Read after the first frame, so the comparison below covers only frames in which the
    // component is already running.
    float before = rb->Rotation();
    Tick(3);
    EXPECT_LT(rb->Rotation(), before);
    EXPECT_GT(rb->Rotation(), 0.0f);
    // If a tenth of the remaining angle goes each frame, 0.9 to the power of 180 is left after 3
    // s, which is practically nothing. The tolerance of 0.5 degrees is therefore generous.
    TickSeconds(3.0f);
    EXPECT_NEAR(rb->Rotation(), 0.0f, 0.5f);

    balance->targetRotation = 350.0f;  // the same as -10: turns through 0, not round
    TickSeconds(3.0f);
    // The body's rotation is not wrapped into 0 to 360, so the result is -10 and not 350. A turn
    // the long way round would end near 350 and fail.
    EXPECT_NEAR(rb->Rotation(), -10.0f, 0.5f);
}

// An item with its own body and collider, hinged to a ragdoll's arm. The ragdoll is built without
// joints and gravity is off, so nothing but the obstacle a test adds acts on the item.
class HandItemTest : public RagdollTest {
protected:
    HandItemTest() {
        world->SetGravity({0.0f, 0.0f});
        TestRagdoll r = BuildRagdoll({.hasJoints = false});
        hand = r.arm;
        engine::GameObject* object = scene.CreateObject("Umbrella");
        // Three units to the side keeps the item clear of the ragdoll; the obstacles are placed at
        // the same point and so reach the item alone.
        object->GetTransform().SetPosition(Vec2{3.0f, 0.0f});
        item = object->AddComponent<HandItem>();
        item->rb = object->AddComponent<engine::Rigidbody2D>();
        object->AddComponent<engine::BoxCollider2D>();
        item->connectPoint = object->AddComponent<engine::HingeJoint2D>();
        // The body and the hinge must be assigned first, because attaching works by connecting
        // that hinge to the hand's body.
        item->AttachTo(hand);
        Tick();
    }
    BodyPart* hand = nullptr;
    HandItem* item = nullptr;
};

TEST_F(HandItemTest, AttachesToTheHand) {
    EXPECT_EQ(item->connectPoint->ConnectedBody(), hand->rb);
    EXPECT_TRUE(item->connectPoint->IsConnected());
}

TEST_F(HandItemTest, BreakingTrapKnocksItLoose) {
    StaticBox("Spikes", "TrapBreak", {3.0f, 0.0f}, {1.0f, 1.0f}, false);
    Tick(2);
    // Knocking loose has two parts: the hinge lets go of the hand and the item is switched off.
    EXPECT_EQ(item->connectPoint->ConnectedBody(), nullptr);
    EXPECT_FALSE(item->GetGameObject().ActiveSelf());
}

TEST_F(HandItemTest, OtherObstaclesLeaveItHeld) {
    // Same place and size as the breaking trap, so the tag is what makes the difference.
    StaticBox("Wall", "BoxDetect", {3.0f, 0.0f}, {1.0f, 1.0f}, false);
    Tick(2);
    EXPECT_EQ(item->connectPoint->ConnectedBody(), hand->rb);
    EXPECT_TRUE(item->GetGameObject().ActiveSelf());
}

TEST_F(HandItemTest, DampsWithItsOwnRates) {
    item->fastDecelerationRate = 0.25f;
    item->rb->SetVelocity({4.0f, 0.0f});
    // One call scales the velocity at once, with no frame in between: 4 × 0.25 = 1. With true the
    // body is put to sleep instead.
    item->StopForce(false);
    EXPECT_NEAR(item->rb->Velocity().x, 1.0f, 1e-4f);
    item->StopForce(true);
    EXPECT_TRUE(item->rb->IsSleeping());
}

// The cart and its two wheels give three pairs of colliders, which must ignore one another from
// the start. A player's collider joins them through contact.
TEST_F(RagdollTest, IgnoreCollisionCoversEveryPairBelowItAndPlayersItTouches) {
    world->SetGravity({0.0f, 0.0f});
    engine::GameObject* prop = scene.CreateObject("Cart");
    auto* a = prop->AddComponent<engine::BoxCollider2D>();
    prop->AddComponent<engine::Rigidbody2D>();
    std::vector<engine::BoxCollider2D*> wheels;
    for (float x : {-0.5f, 0.5f}) {
        engine::GameObject* wheel = scene.CreateObject("Wheel", prop);
        wheel->GetTransform().SetPosition(Vec2{x, -0.5f});
        wheels.push_back(wheel->AddComponent<engine::BoxCollider2D>());
    }
    prop->AddComponent<IgnoreCollision>();
    // The leg and the wall are the same size and sit 0.3 above and below the cart's centre. They
    // differ in their tags, and only the one tagged "Player" ends up ignored.
    engine::GameObject* player = StaticBox("Leg", "Player", {0.0f, 0.3f}, {0.2f, 0.2f}, false);
    engine::GameObject* wall = StaticBox("Wall", "BoxDetect", {0.0f, -0.3f}, {0.2f, 0.2f}, false);
    Tick(2);

    EXPECT_TRUE(world->IsIgnoringCollision(*a, *wheels[0]));
    EXPECT_TRUE(world->IsIgnoringCollision(*a, *wheels[1]));
    EXPECT_TRUE(world->IsIgnoringCollision(*wheels[0], *wheels[1]));
    EXPECT_TRUE(world->IsIgnoringCollision(*a, *player->GetComponent<engine::Collider2D>()));
    EXPECT_FALSE(world->IsIgnoringCollision(*a, *wall->GetComponent<engine::Collider2D>()));
}

// The marker drives two child objects that begin switched off, as they are before a first touch.
class EffectActionTest : public RagdollTest {
protected:
    EffectActionTest() {
        engine::GameObject* root = scene.CreateObject("EffectAction");
        marker = root->AddComponent<EffectAction>();
        marker->circles = scene.CreateObject("circles", root);
        marker->slash = scene.CreateObject("slash", root);
        marker->circles->SetActive(false);
        marker->slash->SetActive(false);
        Tick();
    }
    EffectAction* marker = nullptr;
};

TEST_F(EffectActionTest, MarkersFollowTheFingerAndTheSlashLingersAQuarterSecond) {
    // The checks follow with no frame in between, so Down and Drag must switch and place the
    // objects directly.
    marker->Down({1.0f, 2.0f});
    EXPECT_TRUE(marker->circles->ActiveSelf());
    EXPECT_TRUE(marker->slash->ActiveSelf());
    EXPECT_EQ(marker->slash->GetTransform().Position(), (engine::Vec3{1.0f, 2.0f, 0.0f}));
    marker->Drag({3.0f, 4.0f});
    EXPECT_EQ(marker->circles->GetTransform().Position(), (engine::Vec3{3.0f, 4.0f, 0.0f}));

    // Lifting the finger hides the circles at once but leaves the slash to a delay. It is still
    // there after 0.2 s and gone after 0.3 s.
    marker->Up();
    EXPECT_FALSE(marker->circles->ActiveSelf());
    TickSeconds(0.2f);
    EXPECT_TRUE(marker->slash->ActiveSelf());
    TickSeconds(0.1f);
    EXPECT_FALSE(marker->slash->ActiveSelf());
}

TEST_F(EffectActionTest, ANewTouchKeepsItsSlash) {
    marker->Down({0.0f, 0.0f});
    marker->Up();
    TickSeconds(0.1f);
    // The first Up has a hide pending for 0.25 s, and this touch comes 0.1 s into it. The check at
    // 0.4 s lies past that moment, so the new touch has to cancel the pending hide.
    marker->Down({1.0f, 0.0f});
    TickSeconds(0.3f);
    EXPECT_TRUE(marker->slash->ActiveSelf());
}

TEST_F(RagdollTest, CameraZoomMovesAndZoomsThenCallsBack) {
    engine::Camera* camera = AddCamera();
    auto* zoom = scene.CreateObject("CameraZoom")->AddComponent<CameraZoom>();
    zoom->cam = camera;
    int calls = 0;
    zoom->HandleZoom(4.0f, engine::Vec3{2.0f, 3.0f, 0.0f}, [&calls] { ++calls; });
    // A sample in mid-movement: the size is between the camera's starting 8 and the target 4, and
    // the callback must not have run yet.
    TickSeconds(0.25f);
    EXPECT_GT(camera->OrthographicSize(), 4.0f);
    EXPECT_LT(camera->OrthographicSize(), 8.0f);
    EXPECT_EQ(calls, 0);
    TickSeconds(0.3f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4.0f);
    // The target was given with z = 0, yet the camera keeps its own z of -10; only x and y are
    // taken over.
    EXPECT_EQ(camera->GetTransform().Position(), (engine::Vec3{2.0f, 3.0f, -10.0f}));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ragdolltest
