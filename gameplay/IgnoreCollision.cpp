/*
 * Registers ignored collider pairs with the scene's physics world, in bulk at start and one pair
 * at a time on contact.
 */
#include "gameplay/IgnoreCollision.h"

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void IgnoreCollision::Start() {
    std::vector<engine::Collider2D*> colliders;
    GetGameObject().GetComponentsInChildren(colliders, true);
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(GetScene());
    // Starting j at i + 1 registers each pair once and never pairs a collider with itself: 4
    // colliders give 6 calls.
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j)
            world.IgnoreCollision(*colliders[i], *colliders[j]);
}

void IgnoreCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.collider || !collision.collider->CompareTag("Player")) return;
    engine::Collider2D* own = GetGameObject().GetComponent<engine::Collider2D>();
    // An object without a collider of its own falls back on the one reported by the contact.
    if (!own) own = collision.thisCollider;
    if (own) engine::PhysicsWorld::Of(GetScene()).IgnoreCollision(*own, *collision.collider);
}
