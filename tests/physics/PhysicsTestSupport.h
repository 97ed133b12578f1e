/*
 * Gives physics tests a scene, a physics world and short builders for common objects. A test
 * builds its objects, advances time through Frames or Seconds, then reads transforms, bodies or an
 * EventLog. Both time helpers go through the scene's Tick, so physics runs as part of the scene
 * rather than being stepped directly.
 */
#pragma once
// A scene with physics ticking at 60 frames a second, and a component that logs physics events.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"

namespace physicstest {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// Every physics callback it receives, as "Kind:OtherObjectName".
class EventLog : public Component {
public:
    std::vector<std::string> events;
    std::vector<Collision2D> collisions;  // copies; their pointers are only good in the callback

    void OnTriggerEnter2D(Collider2D& other) override { Add("TriggerEnter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Add("TriggerExit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        Add("CollisionEnter", *c.collider);
        collisions.push_back(c);
    }
    void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", *c.collider); }
    void OnJointBreak2D(Joint2D&) override { events.push_back("JointBreak"); }
    bool WantsUpdates() const override { return false; }

    int Count(std::string_view kind) const {
        // Matches by prefix: "CollisionEnter" counts every object, "CollisionEnter:Ground" only
        // names that start with Ground.
        return static_cast<int>(
            std::count_if(events.begin(), events.end(),
                          [&](const std::string& e) { return e.starts_with(kind); }));
    }

private:
    // Stores the name as text, so an entry stays readable after the other object is gone.
    void Add(const char* kind, Collider2D& other) {
        events.push_back(std::string(kind) + ":" + other.GetGameObject().Name());
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    Scene scene;
    // The scene owns the world; this pointer only borrows it. It must stay declared after scene,
    // which its initialiser uses.
    PhysicsWorld* world = scene.AddSystem(std::make_unique<PhysicsWorld>());

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(kFrame);
    }
    // Rounds to the nearest frame, as plain truncation could lose one to float error: 0.5 s gives
    // 30.5, cut to 30 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    GameObject* Object(const char* name, Vec2 position, GameObject* parent = nullptr) {
        GameObject* o = scene.CreateObject(name, parent);
        o->GetTransform().SetPosition(position);
        return o;
    }
    // A dynamic ball of radius 0.5 and mass 1.
    GameObject* Ball(const char* name, Vec2 position, Rigidbody2DDef def = {}) {
        GameObject* o = Object(name, position);
        o->AddComponent<Rigidbody2D>(def);
        o->AddComponent<CircleCollider2D>();
        return o;
    }
    // A static floor 40 wide whose top is at y = 0.
    GameObject* Ground(const char* name = "Ground") {
        // Centre -0.5 plus half the height of 1 puts the top at 0. No rigidbody is added, which
        // keeps it static.
        GameObject* o = Object(name, {0.0f, -0.5f});
        o->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {40.0f, 1.0f}});
        return o;
    }
};

}  // namespace physicstest
