/*
 * Follows physics settings from prefab JSON to live components: the types are registered, the text
 * is parsed into an asset, the asset is instantiated in the scene, and the values are read back
 * through the components' getters. It also covers nested objects, enum names and a joint that
 * names another object's body.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/assets/Prefab.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsRegistration.h"

using namespace physicstest;

TEST_F(PhysicsTest, PrefabFieldsReachThePhysicsComponents) {
    // Must come before Parse, so that the component type names in the JSON are known.
    RegisterPhysicsComponents();
    // Listens from before Parse, so a failed parse can show its last message below.
    LogCapture log;
    auto asset = Prefab::Parse("Test/Rig", R"({"root": {"name": "Rig", "children": [
        {"name": "Top", "position": [0, 5], "components": [
            {"type": "Rigidbody2D", "fields": {"bodyType": "Static"}},
            {"type": "BoxCollider2D", "fields": {"size": [2, 0.5], "material": {"friction": 0.1}}}]},
        {"name": "Arm", "position": [0, 4], "components": [
            {"type": "Rigidbody2D", "fields": {"mass": 2, "gravityScale": 0.5, "isInterpolated": true}},
            {"type": "CapsuleCollider2D", "fields": {"size": [1, 0.3], "direction": "Horizontal"}},
            {"type": "HingeJoint2D", "fields": {"connectedBody": "Top", "anchor": [0, 1],
                "useLimits": true, "limits": {"lower": -30, "upper": 30}, "breakForce": 100}}]},
        {"name": "Goal", "position": [5, 0], "components": [
            {"type": "PolygonCollider2D", "fields": {"isTrigger": true,
                "points": [[0, 0], [1, 0], [1, 1], [0.5, 0.2], [0, 1]]}}]}]}})");
    ASSERT_NE(asset, nullptr) << (log.Records().empty() ? "" : log.Records().back().message);
    GameObject* rig = Prefab::Instantiate(asset, scene);
    ASSERT_NE(rig, nullptr);
    scene.Tick(0.02f);

    GameObject* arm = rig->FindChild("Arm");
    auto* armBody = arm->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(armBody->Mass(), 2.0f);
    EXPECT_FLOAT_EQ(armBody->GravityScale(), 0.5f);
    EXPECT_TRUE(armBody->IsInterpolated());
    EXPECT_EQ(rig->FindChild("Top")->GetComponent<Rigidbody2D>()->BodyType(),
              RigidbodyType2D::Static);
    EXPECT_FLOAT_EQ(rig->FindChild("Top")->GetComponent<Collider2D>()->Material().friction, 0.1f);
    EXPECT_EQ(arm->GetComponent<CapsuleCollider2D>()->Direction(), CapsuleDirection2D::Horizontal);
    // Lying on its side, 1 long and 0.3 thick, it keeps a straight part of 0.7 between the round
    // ends.
    EXPECT_EQ(arm->GetComponent<CapsuleCollider2D>()->ShapeCount(), 3);

    auto* hinge = arm->GetComponent<HingeJoint2D>();
    EXPECT_TRUE(hinge->IsConnected());
    // The name "Top" in the JSON has to resolve to the body inside this instance.
    EXPECT_EQ(hinge->ConnectedBody(), rig->FindChild("Top")->GetComponent<Rigidbody2D>());
    EXPECT_TRUE(hinge->UseLimits());
    EXPECT_FLOAT_EQ(hinge->Limits().lower, -30.0f);
    EXPECT_FLOAT_EQ(hinge->BreakForce(), 100.0f);

    auto* goal = rig->FindChild("Goal")->GetComponent<Collider2D>();
    EXPECT_TRUE(goal->IsTrigger());
    EXPECT_GE(goal->ShapeCount(), 2) << "the concave outline was split";
    // In the goal's own space this is (0.03, 0.9). The notch edge from (0.5, 0.2) to (0, 1) is at
    // x = 0.0625 there, so the point is in the thin left prong.
    EXPECT_TRUE(goal->OverlapPoint({5.03f, 0.9f}));
    EXPECT_FALSE(goal->OverlapPoint({5.5f, 0.9f})) << "inside the notch";
}
