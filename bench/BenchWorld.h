#pragma once
// The bare Box2D side of the frame benchmarks: a copy of a scene's Box2D world (same bodies,
// shapes, joints, state and collision filter) that is stepped on its own, with the engine's own
// step and iteration counts, and the timing loop that sets one against the other.

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Internals.h"
#include "engine/physics/detail/WorldImpl.h"
#include "engine/scene/Scene.h"

namespace benchworld {

constexpr float kStep = 0.02f;
constexpr int kVelocityIterations = 8;  // the engine's own counts (PhysicsWorldDef)
constexpr int kPositionIterations = 3;

inline b2World& Box2DOf(engine::Scene& scene) {
    return engine::detail::Internals::Of(engine::PhysicsWorld::Of(scene)).Box2D();
}

inline b2ContactFilter* FilterOf(engine::Scene& scene) {
    return &engine::detail::Internals::Of(engine::PhysicsWorld::Of(scene));
}

inline std::unique_ptr<b2World> CopyWorld(b2World& source, b2ContactFilter* filter) {
    auto copy = std::make_unique<b2World>(source.GetGravity());
    copy->SetContactFilter(filter);
    std::map<const b2Body*, b2Body*> bodies;
    for (b2Body* b = source.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.allowSleep = b->IsSleepingAllowed();
        def.awake = b->IsAwake();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.enabled = b->IsEnabled();
        def.gravityScale = b->GetGravityScale();
        b2Body* body = copy->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.density = f->GetDensity();
            fixture.isSensor = f->IsSensor();
            fixture.filter = f->GetFilterData();
            fixture.userData = f->GetUserData();  // what the engine's collision filter reads
            body->CreateFixture(&fixture);
        }
        b2MassData mass;
        b->GetMassData(&mass);
        if (def.type == b2_dynamicBody) body->SetMassData(&mass);
        bodies[b] = body;
    }
    for (b2Joint* j = source.GetJointList(); j; j = j->GetNext()) {
        if (j->GetType() != e_revoluteJoint) continue;
        auto* hinge = static_cast<b2RevoluteJoint*>(j);
        b2RevoluteJointDef def;
        def.bodyA = bodies[j->GetBodyA()];
        def.bodyB = bodies[j->GetBodyB()];
        def.localAnchorA = hinge->GetLocalAnchorA();
        def.localAnchorB = hinge->GetLocalAnchorB();
        def.referenceAngle = hinge->GetReferenceAngle();
        def.enableLimit = hinge->IsLimitEnabled();
        def.lowerAngle = hinge->GetLowerLimit();
        def.upperAngle = hinge->GetUpperLimit();
        def.enableMotor = hinge->IsMotorEnabled();
        def.motorSpeed = hinge->GetMotorSpeed();
        def.maxMotorTorque = hinge->GetMaxMotorTorque();
        def.collideConnected = j->GetCollideConnected();
        copy->CreateJoint(&def);
    }
    return copy;
}

struct Times {
    double frameMicros = 0.0;  // one game frame
    double stepMicros = 0.0;   // one bare step of the same world
    int bodies = 0;
};

// Times `frames` calls of `frame`; every kCopyEvery frames a copy of the scene's world takes
// kStepsPerCopy bare steps. `between` runs untimed before each frame.
inline Times TimeFrames(engine::Scene& scene, int frames, const std::function<void()>& frame,
                        const std::function<void()>& between = {}) {
    using Clock = std::chrono::steady_clock;
    constexpr int kCopyEvery = 30;
    constexpr int kStepsPerCopy = 25;
    auto micros = [](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count();
    };
    Clock::duration frameTime{}, stepTime{};
    int stepCount = 0, bodies = 0;
    for (int i = 0; i < frames; ++i) {
        if (between) between();
        const auto start = Clock::now();
        frame();
        frameTime += Clock::now() - start;
        if (i % kCopyEvery != kCopyEvery - 1) continue;
        std::unique_ptr<b2World> copy = CopyWorld(Box2DOf(scene), FilterOf(scene));
        bodies = std::max(bodies, copy->GetBodyCount());
        const auto stepStart = Clock::now();
        for (int s = 0; s < kStepsPerCopy; ++s)
            copy->Step(kStep, kVelocityIterations, kPositionIterations);
        stepTime += Clock::now() - stepStart;
        stepCount += kStepsPerCopy;
    }
    return {micros(frameTime) / frames, stepCount ? micros(stepTime) / stepCount : 0.0, bodies};
}

// The best of several rounds: the least time, the most bodies.
inline void KeepBest(Times& best, const Times& round) {
    best.frameMicros = std::min(best.frameMicros, round.frameMicros);
    best.stepMicros = std::min(best.stepMicros, round.stepMicros);
    best.bodies = std::max(best.bodies, round.bodies);
}

}  // namespace benchworld
