// The character controller on its own: it lands and stays grounded, slides along a wall instead
// of stopping, and reports a trigger once however long it stays inside.

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/CharacterController2D.h"

using namespace physicstest;

namespace {

// Fixture for a lone character. Its EventLog sits on the same object as the controller, so `log`
// holds the events of the character and of nothing else; it is null until Character() is called.
class CharacterControllerTest : public PhysicsTest {
protected:
    // A 0.5 × 1 capsule whose feet are at `feet`.
    CharacterController2D& Character(Vec2 feet) {
        // The object's position is the capsule's centre, half its height above the feet. Feet()
        // takes off the same 0.5, so the two must change together.
        GameObject* o = Object("Character", feet + Vec2{0.0f, 0.5f});
        log = o->AddComponent<EventLog>();
        return *o->AddComponent<CharacterController2D>();
    }
    float Feet(const CharacterController2D& c) const {
        return c.GetTransform().Position().y - 0.5f;
    }
    // Falls under gravity for `seconds`, one Move a frame, as a runner's player does.
    void Fall(CharacterController2D& c, float seconds) {
        float vy = 0.0f;
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            // On the ground a small constant speed of -1 keeps pressing the character down, so the
            // next Move meets the ground again; with a speed of 0 nothing would confirm it. In the
            // air the speed builds up by 19.62 m/s every second.
            vy = c.IsGrounded() ? -1.0f : vy - 19.62f * kFrame;
            c.Move({0.0f, vy * kFrame});
            Frames(1);
        }
    }

    EventLog* log = nullptr;
};

TEST_F(CharacterControllerTest, LandsOnTheGroundAndStaysOnItASkinAbove) {
    Ground();
    CharacterController2D& c = Character({0.0f, 3.0f});
    EXPECT_FALSE(c.IsGrounded());
    Fall(c, 1.5f);
    EXPECT_TRUE(c.IsGrounded());
    EXPECT_NEAR(Feet(c), c.Def().skinWidth, 0.01f);
    EXPECT_TRUE(log->events.empty()) << "solid ground is not a trigger";
    c.Move({0.0f, 0.5f});
    EXPECT_FALSE(c.IsGrounded()) << "a move up leaves the ground";
}

TEST_F(CharacterControllerTest, MovesAcrossGroundAndSlidesAlongAWall) {
    Ground();
    GameObject* wall = Object("Wall", {2.0f, 2.0f});
    wall->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {1.0f, 4.0f}});
    CharacterController2D& c = Character({0.0f, 2.0f});
    Frames(1);

    const uint8_t flags = c.Move({3.0f, -1.0f});
    // The feet start at 2 and go down only 1, so the ground is still out of reach and the wall is
    // the one thing hit.
    EXPECT_EQ(flags, kCollidedSides);
    // The wall is 1 wide around x = 2, so its face is at 1.5; the capsule's half width is 0.25.
    EXPECT_NEAR(c.GetTransform().Position().x, 1.5f - 0.25f - c.Def().skinWidth, 0.01f)
        << "stopped a skin short of the wall";
    EXPECT_NEAR(Feet(c), 1.0f, 0.01f) << "the whole fall was kept, sliding down the wall";

    c.Move({1.0f, -3.0f});
    EXPECT_TRUE(c.IsGrounded());
    EXPECT_EQ(c.LastCollisionFlags(), kCollidedSides | kCollidedBelow) << "into the corner";
    EXPECT_NEAR(Feet(c), c.Def().skinWidth, 0.01f);

    // From x = 1.25 less the skin, 2 to the left gives -0.75 less the skin; -0.77 fits a skin of
    // about 0.02.
    c.Move({-2.0f, -0.1f});
    EXPECT_NEAR(c.GetTransform().Position().x, -0.77f, 0.02f) << "slides along the ground";
}

TEST_F(CharacterControllerTest, ReportsATriggerOnceWhileInsideAndItsExit) {
    world->SetGravity({0.0f, 0.0f});
    GameObject* zone = Object("Zone", {3.0f, 0.0f});
    zone->AddComponent<BoxCollider2D>(
        BoxCollider2DDef{.size = {1.0f, 1.0f}, .collider = {.isTrigger = true}});
    CharacterController2D& c = Character({0.0f, -0.5f});
    // The trigger comes to the character (as the runner's obstacles do), then it walks away.
    for (int i = 0; i < 30; ++i) {
        // The last round (i = 29) leaves the zone at x = 0.1, still over the character at x = 0,
        // so an exit before the walk away would be wrong.
        zone->GetTransform().SetPosition(Vec2{3.0f - 0.1f * static_cast<float>(i), 0.0f});
        Frames(1);
    }
    EXPECT_EQ(log->events, (std::vector<std::string>{"TriggerEnter:Zone"}));

    c.Move({-3.0f, 0.0f});
    EXPECT_NEAR(c.GetTransform().Position().x, -3.0f, 1e-4f) << "passes through the trigger";
    Frames(2);
    EXPECT_EQ(log->events, (std::vector<std::string>{"TriggerEnter:Zone", "TriggerExit:Zone"}));
}

TEST_F(CharacterControllerTest, IgnoresItsOwnCollidersAndRefusesNonFiniteMoves) {
    Ground();
    CharacterController2D& c = Character({0.0f, 1.0f});
    // The hat belongs to a child of the character, so an event from its trigger would mean that
    // the controller does not skip colliders below its own object.
    GameObject* hat = Object("Hat", {0.0f, 1.2f}, &c.GetGameObject());
    hat->AddComponent<BoxCollider2D>(
        BoxCollider2DDef{.size = {0.3f, 0.3f}, .collider = {.isTrigger = true}});
    Frames(2);
    EXPECT_TRUE(log->events.empty());

    // Only x is NaN, yet the valid 1 upwards must not be applied either: a move is refused as a
    // whole.
    c.Move({NAN, 1.0f});
    EXPECT_NEAR(Feet(c), 1.0f, 1e-5f);
    // An ordinary move afterwards still finds the ground, so the refused one left no bad state
    // behind.
    c.Move({0.0f, -5.0f});
    EXPECT_TRUE(c.IsGrounded());
}

}  // namespace
