#pragma once
// What a ParticleSystem emits and how its particles live. Ranges are [min, max] pairs drawn
// uniformly per particle; times are seconds of scaled game time; lengths are world units (the
// emitter's local units in local simulation space).

#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawOrder.h"

namespace engine {

enum class ParticleShape {
    Point,   // from the emitter's origin, in every direction
    Circle,  // from anywhere inside `radius`, outwards from the centre
    Cone,    // from a base `radius` wide across the cone's axis, within `angle` of the axis
};

enum class ParticleSimulationSpace {
    Local,  // particles move with the emitter
    World,  // particles stay where they were emitted when the emitter moves
};

enum class ParticleRenderMode { Circle, Sprite };

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// A number of particles at a time of the cycle, optionally repeated.
struct ParticleBurst {
    float time = 0.0f;  // seconds from the start of the cycle
    int count = 10;
    int countMax = 0;        // above count: a random count in count..countMax each time
    int cycles = 1;          // times it fires per cycle; 0: every interval until the cycle ends
    float interval = 0.01f;  // seconds between repeats, > 0
};

// A point of a curve over a particle's life, t in 0..1 of its lifetime.
struct ParticleColorKey {
    float time = 0.0f;
    Color color = kWhite;
};
struct ParticleSizeKey {
    float time = 0.0f;
    float size = 1.0f;  // multiplies the start size
};

struct ParticleSystemDef {
    float duration = 5.0f;  // one cycle, > 0
    bool looping = true;
    bool playOnAwake = true;  // plays each time it is switched on
    float startDelay = 0.0f;
    Vec2 startLifetime{5.0f, 5.0f};
    Vec2 startSpeed{5.0f, 5.0f};       // units per second along the emission direction
    Vec2 startSize{1.0f, 1.0f};        // diameter
    Vec2 startRotation{0.0f, 0.0f};    // degrees
    Vec2 angularVelocity{0.0f, 0.0f};  // degrees per second
    Color startColor = kWhite;
    bool isStartColorRandom = false;  // a random blend of startColor and startColorMax
    Color startColorMax = kWhite;
    Vec2 gravity;  // units per second², in world axes
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
    int randomSeed = 0;  // 0: the object's id, so each emitter differs but runs repeat

    float rateOverTime = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;

    ParticleShape shape = ParticleShape::Cone;
    float radius = 1.0f;
    float angle = 25.0f;         // Cone: half the opening, degrees
    float shapeRotation = 0.0f;  // degrees; the cone points up (+y) at 0

    // Empty: no change over life. Keys in time order; values between keys are blended linearly.
    std::vector<ParticleColorKey> colorOverLifetime;  // multiplies the start colour
    std::vector<ParticleSizeKey> sizeOverLifetime;

    ParticleRenderMode renderMode = ParticleRenderMode::Circle;
    AssetPath sprite;  // Sprite mode; tinted by the particle's colour
    DrawOrder sorting;
};

}  // namespace engine
