#pragma once
// The 2D physics of a scene, over Box2D. One fixed step of the scene's frame loop:
//
//   1. transforms moved by game code teleport their bodies; moved or rescaled colliders rebuild
//   2. waiting joints are created, MovePosition/MoveRotation targets become velocities
//   3. Box2D steps (contacts, triggers and joint breaks are only recorded)
//   4. bodies write their pose to their transforms, parents before children
//   5. the recorded events are delivered: trigger and collision enter/exit to the components of
//      both colliders' objects (and of their rigidbodies' objects), then OnJointBreak2D
//
// Callbacks may change anything: the world is unlocked by then. Exits caused by switching a
// collider or body off outside the step are delivered at once, while both colliders still exist.
// Forces in ForceMode2D::Force act for one step and are cleared.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class Scene;
class Collider2D;

namespace detail {
class WorldImpl;
struct Internals;
}  // namespace detail

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

struct PhysicsWorldDef {
    Vec2 gravity{0.0f, -9.81f};  // m/s²
    // Box2D's recommended counts; the ragdoll's chains of hinges stay tight at 50 steps a second
    // without the cost of more passes.
    int velocityIterations = 8;
    int positionIterations = 3;
    // Whether point and ray queries report trigger colliders.
    bool queriesHitTriggers = true;
};

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(PhysicsWorldDef def = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The scene's physics, added on first use. Add it while setting the scene up: adding it from
    // inside another system's step would grow the scene's system list while it is walked.
    static PhysicsWorld& Of(Scene& scene);

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    bool QueriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);

    // Colliders containing `point`, in Box2D's query order. Edges contain nothing.
    Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers) const;
    void OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out,
                         uint32_t layerMask = kAllLayers) const;
    // The nearest hit along the ray. A zero-length ray (or direction) reports the first collider
    // containing the origin, at distance 0.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                         float distance = std::numeric_limits<float>::infinity(),
                         uint32_t layerMask = kAllLayers) const;
    // Every hit, nearest first.
    void RaycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit2D>& out,
                    uint32_t layerMask = kAllLayers) const;

    // An ignored pair never collides and never triggers; a touching pair gets its exit at the
    // next step. The pair is forgotten when either collider is destroyed.
    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    bool IsIgnoringCollision(const Collider2D& a, const Collider2D& b) const;
    // Layers are GameObject::Layer() values, 0..31. Every pair collides by default. A changed
    // object layer applies once its colliders are rebuilt or re-enabled.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool IsIgnoringLayerCollision(int layerA, int layerB) const;

    void FixedStep(float dt) override;
    void Update(float dt, float unscaledDt) override;
    void OnQuit() override;

private:
    friend struct detail::Internals;
    std::unique_ptr<detail::WorldImpl> impl;
};

}  // namespace engine
