/*
 * Reuses a single ice object for every fall. Start looks up its body, then Cycle alternates Drop,
 * which resets the object and makes the body dynamic, with Freeze, which stops and hides it. Both
 * check their references, so without ice the routine merely waits.
 */
#include "gameplay/TrapIce135.h"

#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/LevelEnd.h"

namespace {
constexpr double kWaitSeconds = 2.0;
constexpr double kFallSeconds = 2.0;
}  // namespace

void TrapIce135::Start() {
    if (engine::GameObject* object = ice.Get()) {
        iceRb = object->GetComponent<engine::Rigidbody2D>();
        if (!iceRb)
            engine::LogError("TrapIce135 on '" + GetGameObject().Name() +
                             "': field ice has no Rigidbody2D; it will not fall");
    } else {
        engine::LogError("TrapIce135 on '" + GetGameObject().Name() + "': field ice is empty");
    }
    StartRoutine(Cycle());
}

engine::Routine TrapIce135::Cycle() {
    // Tested once per 4 s pass: a level that ends during the first wait still gets that drop and
    // its freeze.
    while (!IsCurrentLevelEnded()) {
        co_await engine::Wait(kWaitSeconds);
        Drop();
        co_await engine::Wait(kFallSeconds);
        Freeze();
    }
}

void TrapIce135::Drop() {
    engine::GameObject* object = ice.Get();
    if (!object) return;
    // The pose is reset before the body turns dynamic, so each fall begins at the parent's origin
    // and not where the last one ended.
    object->GetTransform().SetLocalPosition(engine::Vec3{0.0f, 0.0f, 0.0f});
    object->GetTransform().SetLocalRotation(0.0f);
    object->SetActive(true);
    if (engine::Rigidbody2D* body = iceRb.Get())
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void TrapIce135::Freeze() {
    if (engine::Rigidbody2D* body = iceRb.Get()) {
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        // A kinematic body keeps its speed; the next drop must start from rest.
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
    }
    if (engine::GameObject* object = ice.Get()) object->SetActive(false);
}
