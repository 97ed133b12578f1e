#pragma once

namespace engine {

// Surface response of a collider. Box2D mixes two materials as sqrt(frictionA * frictionB) and
// max(bouncinessA, bouncinessB).
struct PhysicsMaterial2D {
    float friction = 0.4f;    // Coulomb coefficient, >= 0
    float bounciness = 0.0f;  // restitution, 0 (no bounce) .. 1 (elastic)
};

}  // namespace engine
