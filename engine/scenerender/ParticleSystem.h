#pragma once
// An emitter of particles drawn as circles or sprites, stepped on scaled game time in Update.
//
//   state      Play                 Stop                      end of a cycle
//   Stopped    Playing, from t = 0  -                         -
//   Playing    -                    Stopping (or Stopped      looping: next cycle at t = 0;
//                                   when clearing)            else Finishing
//   Finishing  Playing, from t = 0  Stopping                  -
//   Stopping   Playing, from t = 0  -                         -
//   Finishing and Stopping become Stopped when their last particle dies. Switching the object
//   or the component off stops and clears; switching it on plays when playOnAwake is set.
//
// Play, Stop and Clear act on the systems of active child objects too unless withChildren is
// false. A system that is not active and enabled ignores Play.
//
// Runs repeat exactly: all randomness comes from the system's own generator, seeded from
// randomSeed (or the object's id) at every start from t = 0.

#include <cstddef>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/scenerender/ParticleSystemDef.h"
#include "engine/scenerender/Renderer.h"

namespace engine {

struct Particle {
    Vec2 position;  // world, or the emitter's local space
    Vec2 velocity;
    float rotation = 0.0f;  // degrees
    float angularVelocity = 0.0f;
    float age = 0.0f;  // seconds
    float lifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor = kWhite;
};

class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(ParticleSystemDef def = {});

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes every live particle; emission goes on.
    void Clear(bool withChildren = true);
    // Adds `count` particles now, as emission would.
    void Emit(int count);

    // Played and not stopped: emitting, or a finished cycle whose particles still live.
    bool IsPlaying() const { return state == State::Playing || state == State::Finishing; }
    bool IsEmitting() const { return state == State::Playing; }
    bool IsStopped() const { return state == State::Stopped; }
    // Playing or with particles left, here or (withChildren) in an active child system.
    bool IsAlive(bool withChildren = true) const;

    size_t ParticleCount() const { return particles.size(); }
    const std::vector<Particle>& Particles() const { return particles; }
    // Seconds into the current cycle.
    float Time() const { return time; }

    // Changes apply from the next step; bursts and seed changes from the next Play.
    ParticleSystemDef& Settings() { return def; }
    const ParticleSystemDef& Settings() const { return def; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool WantsUpdates() const override { return true; }

private:
    friend struct detail::SceneRenderInternals;
    enum class State { Stopped, Playing, Finishing, Stopping };

    void Collect(DrawList& list) override;
    // This system and, withChildren, those on active descendants.
    void Systems(bool withChildren, std::vector<ParticleSystem*>& out);
    void Restart();
    void Step(float dt);
    void Age(float dt);
    void Advance(float dt);
    void FireBursts(float end);
    void Spawn(int count);
    uint64_t Seed() const;

    ParticleSystemDef def;
    State state = State::Stopped;
    std::vector<Particle> particles;
    std::vector<int> burstsFired;
    Random random;
    float time = 0.0f;
    float delayLeft = 0.0f;
    float rateCarry = 0.0f;
    Sprite sprite;
    bool isSpriteLoaded = false;
};

}  // namespace engine
