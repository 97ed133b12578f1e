/*
 * Turns a physics body towards a set angle a little each frame.
 */
#include "gameplay/Balance.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Clock.h"

float Balance::DeltaAngle(float current, float target) {
    // From 350 to 10 this gives -340, and adding 360 makes it 20; a half turn comes out as 180,
    // not -180.
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return delta;
}

void Balance::Update() {
    if (!rb) return;
    float current = rb->Rotation();
    // Capped at 1 so that a long frame does not aim past the target.
    float share = std::clamp(force * engine::Clock::Main().DeltaTime(), 0.0f, 1.0f);
    rb->MoveRotation(current + DeltaAngle(current, targetRotation) * share);
}
