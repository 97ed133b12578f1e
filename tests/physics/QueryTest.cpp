/*
 * Checks point and ray queries against colliders whose surfaces can be worked out by hand. Closest
 * points are asked of the collider itself, overlaps of both collider and world, and rays of the
 * world. Queries run straight after the components are added, with no tick in between, so new
 * colliders must be visible to them at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PhysicsTestSupport.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace physicstest;

// Each row builds one object, queries its collider through the Collider2D base and destroys it
// again, so one loop serves every shape.
TEST_F(PhysicsTest, ClosestPointLiesOnTheSurfaceOrIsThePointInside) {
    struct Case {
        const char* name;
        // A callback, because each row adds a different collider type with its own definition.
        std::function<void(GameObject&)> make;
        Vec2 position;
        float rotation;
        float scale;
        Vec2 query;
        Vec2 expected;
    };
    const float r2 = std::sqrt(2.0f);
    const Case cases[] = {
        {"box side",
         [](GameObject& o) {
             // The right face is at x = 1, and y = 0.5 lies within its height, so only x changes.
             o.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {2.0f, 2.0f}});
         },
         {0.0f, 0.0f},
         0.0f,
         1.0f,
         {3.0f, 0.5f},
         {1.0f, 0.5f}},
        {"box corner",
         [](GameObject& o) {
             // Past the corner both coordinates are held to the half size, 1.
             o.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {2.0f, 2.0f}});
         },
         {0.0f, 0.0f},
         0.0f,
         1.0f,
         {3.0f, 3.0f},
         {1.0f, 1.0f}},
        {"inside box",
         [](GameObject& o) {
             // A point inside comes back unchanged; it is not pushed out to the nearest face.
             o.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {2.0f, 2.0f}});
         },
         {0.0f, 0.0f},
         0.0f,
         1.0f,
         {0.5f, -0.2f},
         {0.5f, -0.2f}},
        {"rotated box",
         [](GameObject& o) {
             // The half diagonal is √(1² + 1²) = √2, and 45 degrees turns a corner onto the x
             // axis.
             o.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {2.0f, 2.0f}});
         },
         {0.0f, 0.0f},
         45.0f,
         1.0f,
         {3.0f, 0.0f},
         {r2, 0.0f}},
        {"scaled offset box",
         [](GameObject& o) {
             // Scale applies to offset and size alike: centre 1·2 = 2, half width 0.5·2 = 1, right
             // face 3. An unscaled offset would give 2.
             o.AddComponent<BoxCollider2D>(
                 BoxCollider2DDef{.size = {1.0f, 1.0f}, .collider = {.offset = {1.0f, 0.0f}}});
         },
         {0.0f, 0.0f},
         0.0f,
         2.0f,
         {5.0f, 0.0f},
         {3.0f, 0.0f}},
        {"circle",
         [](GameObject& o) {
             o.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 1.0f});
         },
         {5.0f, 0.0f},
         0.0f,
         1.0f,
         {8.0f, 0.0f},
         {6.0f, 0.0f}},
        {"capsule side",
         [](GameObject& o) {
             // Radius 0.5 leaves a straight side from y = -1 to 1, so a query at 0.8 still meets
             // the flat part.
             o.AddComponent<CapsuleCollider2D>(CapsuleCollider2DDef{.size = {1.0f, 3.0f}});
         },
         {0.0f, 0.0f},
         0.0f,
         1.0f,
         {2.0f, 0.8f},
         {0.5f, 0.8f}},
        {"capsule end",
         [](GameObject& o) {
             // The straight part ends at y = 1 and the round end adds its radius of 0.5.
             o.AddComponent<CapsuleCollider2D>(CapsuleCollider2DDef{.size = {1.0f, 3.0f}});
         },
         {0.0f, 0.0f},
         0.0f,
         1.0f,
         {0.0f, 4.0f},
         {0.0f, 1.5f}},
        {"triangle",
         [](GameObject& o) {
             // The long side lies on x + y = 2, and the perpendicular from (2, 2) meets it at (1,
             // 1).
             o.AddComponent<PolygonCollider2D>(
                 PolygonCollider2DDef{.points = {{0.0f, 0.0f}, {2.0f, 0.0f}, {0.0f, 2.0f}}});
         },
         {0.0f, 0.0f},
         0.0f,
         1.0f,
         {2.0f, 2.0f},
         {1.0f, 1.0f}},
        {"edge",
         [](GameObject& o) {
             // An edge has no inside; the point drops straight onto the segment.
             o.AddComponent<EdgeCollider2D>(
                 EdgeCollider2DDef{.points = {{-1.0f, 0.0f}, {1.0f, 0.0f}}});
         },
         {0.0f, 0.0f},
         0.0f,
         1.0f,
         {0.3f, 2.0f},
         {0.3f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = Object(c.name, c.position);
        // Rotation and scale are set before make runs, so the collider is created with its final
        // transform.
        o->GetTransform().SetRotation(c.rotation);
        o->GetTransform().SetLocalScale(c.scale);
        c.make(*o);
        const Vec2 p = o->GetComponent<Collider2D>()->ClosestPoint(c.query);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
        scene.Destroy(o);
        Frames(1);
    }
}

// The box spans -1 to 1 and the zone, of radius 0.5, spans x from 0 to 1, so x = 0.6 is in both.
// Layer masks and the trigger switch then pick one of them.
TEST_F(PhysicsTest, OverlapPointFindsCollidersContainingThePoint) {
    GameObject* box = Object("Box", {0.0f, 0.0f});
    auto* boxCollider = box->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {2.0f, 2.0f}});
    GameObject* zone = Object("Zone", {0.5f, 0.0f});
    zone->SetLayer(4);
    auto* zoneCollider =
        zone->AddComponent<CircleCollider2D>(CircleCollider2DDef{.collider = {.isTrigger = true}});

    std::vector<Collider2D*> hits;
    world->OverlapPointAll({0.6f, 0.0f}, hits);
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_EQ(world->OverlapPoint({0.6f, 0.0f}, ~(1u << 4)), boxCollider) << "layer mask";
    // This point is in the box too; the mask leaves only the zone's layer.
    EXPECT_EQ(world->OverlapPoint({0.9f, 0.1f}, 1u << 4), zoneCollider);
    EXPECT_EQ(world->OverlapPoint({3.0f, 0.0f}), nullptr);
    EXPECT_TRUE(boxCollider->OverlapPoint({-0.9f, 0.9f}));
    EXPECT_FALSE(boxCollider->OverlapPoint({-1.1f, 0.0f}));

    world->SetQueriesHitTriggers(false);
    // hits still holds two entries from the first call, so the comparison also proves that the
    // query replaces old contents.
    world->OverlapPointAll({0.6f, 0.0f}, hits);
    EXPECT_EQ(hits, (std::vector<Collider2D*>{boxCollider}));
    boxCollider->SetEnabled(false);
    // Triggers are still left out here, so the disabled box is the only collider that could have
    // answered.
    EXPECT_EQ(world->OverlapPoint({0.0f, 0.0f}), nullptr);
}

// The near faces are at 3 - 0.5 = 2.5 and 6 - 0.5 = 5.5, which gives the expected distances.
TEST_F(PhysicsTest, RaycastReportsHitsNearestFirst) {
    GameObject* near = Object("Near", {3.0f, 0.0f});
    auto* nearCollider = near->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {1.0f, 1.0f}});
    GameObject* far = Object("Far", {6.0f, 0.0f});
    auto* farCollider = far->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {1.0f, 1.0f}});
    far->AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});

    RaycastHit2D hit = world->Raycast({0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, nearCollider);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    // A ray of length 2 stops 0.5 short of the first face.
    EXPECT_FALSE(world->Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 2.0f)) << "too short";

    std::vector<RaycastHit2D> hits;
    // The direction has length 2 on purpose: the far hit must still report 5.5 in world units, not
    // 2.75 multiples of the direction.
    world->RaycastAll({0.0f, 0.0f}, {2.0f, 0.0f}, 100.0f, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].collider, farCollider);
    EXPECT_EQ(hits[1].rigidbody, far->GetComponent<Rigidbody2D>());
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4f);

    // Zero length: what contains the point, as the touch lookup uses it.
    hit = world->Raycast({6.2f, 0.1f}, {0.0f, 0.0f});
    EXPECT_EQ(hit.collider, farCollider);
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
}
