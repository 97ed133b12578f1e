/*
 * Forwards the public physics interface to WorldImpl, which keeps Box2D out of the header. The
 * scene drives it: FixedStep advances the simulation, Update interpolates between steps and OnQuit
 * shuts it down. Components reach the same WorldImpl through WorldOf, which goes by way of
 * PhysicsWorld::Of.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/Box2DMath.h"
#include "engine/physics/detail/Internals.h"
#include "engine/physics/detail/WorldImpl.h"
#include "engine/scene/Scene.h"

namespace engine {

PhysicsWorld::PhysicsWorld(PhysicsWorldDef def) : impl(std::make_unique<detail::WorldImpl>(def)) {}

// Defined here because unique_ptr needs the complete WorldImpl to delete it, and the header only
// declares that class.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
    if (PhysicsWorld* world = scene.GetSystem<PhysicsWorld>()) return *world;
    // The world added here has default settings. A scene that wants others must add its own
    // PhysicsWorld before the first call.
    return *scene.AddSystem(std::make_unique<PhysicsWorld>());
}

Vec2 PhysicsWorld::Gravity() const {
    return detail::FromB2(impl->Box2D().GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    impl->Box2D().SetGravity(detail::ToB2(gravity));
    // Gravity is held twice, in Box2D and in the settings, so both are written together; Gravity()
    // reads Box2D's copy.
    impl->settings.gravity = gravity;
    impl->WakeAll();  // sleeping bodies would not notice
}

bool PhysicsWorld::QueriesHitTriggers() const {
    return impl->settings.queriesHitTriggers;
}

void PhysicsWorld::SetQueriesHitTriggers(bool hit) {
    impl->settings.queriesHitTriggers = hit;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask) const {
    std::vector<Collider2D*> hits;
    // The last argument is true when one hit is enough and false in the All variant.
    impl->OverlapPoint(point, layerMask, hits, true);
    return hits.empty() ? nullptr : hits.front();
}

void PhysicsWorld::OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out,
                                   uint32_t layerMask) const {
    // A vector reused between calls must not keep hits from the previous query.
    out.clear();
    impl->OverlapPoint(point, layerMask, out, false);
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                   uint32_t layerMask) const {
    std::vector<RaycastHit2D> hits;
    impl->Raycast(origin, direction, distance, layerMask, hits, true);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

void PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                              std::vector<RaycastHit2D>& out, uint32_t layerMask) const {
    out.clear();
    impl->Raycast(origin, direction, distance, layerMask, out, false);
}

void PhysicsWorld::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    impl->SetIgnored(detail::Internals::Of(a), detail::Internals::Of(b), ignore);
}

bool PhysicsWorld::IsIgnoringCollision(const Collider2D& a, const Collider2D& b) const {
    return impl->IsIgnored(detail::Internals::Of(a), detail::Internals::Of(b));
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    impl->SetLayerIgnored(layerA, layerB, ignore);
}

bool PhysicsWorld::IsIgnoringLayerCollision(int layerA, int layerB) const {
    return impl->IsLayerIgnored(layerA, layerB);
}

void PhysicsWorld::FixedStep(float dt) {
    impl->Step(dt);
}

void PhysicsWorld::Update(float dt, float /*unscaledDt*/) {
    impl->Interpolate(dt);
}

void PhysicsWorld::OnQuit() {
    impl->Quit();
}

namespace detail {
// Can add a physics system to the scene as a side effect, so the first call falls under the same
// timing rule as PhysicsWorld::Of.
WorldImpl& WorldOf(const Component& component) {
    return Internals::Of(PhysicsWorld::Of(component.GetScene()));
}
}  // namespace detail

}  // namespace engine
