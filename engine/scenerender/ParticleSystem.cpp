/*
 * Simulates an emitter: each Update ages and moves the live particles, then spawns new ones from a
 * steady rate and from timed bursts, and Collect turns the survivors into circle or sprite draws.
 * A small state machine decides whether a step emits, only lets old particles run out, or does
 * nothing. Particles are stored in world or emitter space according to the settings, so spawning,
 * gravity and drawing must agree on which it is. Restart resets the cycle's time, delay, carry,
 * burst counters and generator together.
 */
#include "engine/scenerender/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/detail/ResourceSprites.h"

namespace engine {
namespace {

// A huge frame step against a tiny cycle must not spin for ever.
constexpr int kMaxCyclesPerStep = 64;

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}

Vec2 Direction(float degrees) {
    return Rotate({1, 0}, degrees);
}

// Interpolates between keys that must be in ascending time order, holding the first and last sizes
// outside their range. Keys (0, 1) and (1, 0) give 0.75 at t = 0.25. Two keys at the same time
// make a step: the earlier one holds at that time, the later one just after it.
float SizeAt(const std::vector<ParticleSizeKey>& keys, float t) {
    if (keys.empty()) return 1.0f;
    if (t <= keys.front().time) return keys.front().size;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        float span = keys[i].time - keys[i - 1].time;
        float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
        return keys[i - 1].size + (keys[i].size - keys[i - 1].size) * f;
    }
    return keys.back().size;
}

Color ColorAt(const std::vector<ParticleColorKey>& keys, float t) {
    if (keys.empty()) return kWhite;
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        float span = keys[i].time - keys[i - 1].time;
        return Color::Lerp(keys[i - 1].color, keys[i].color,
                           span > 0 ? (t - keys[i - 1].time) / span : 1.0f);
    }
    return keys.back().color;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSystemDef def)
    : Renderer(def.sorting), def(std::move(def)) {}

void ParticleSystem::Awake() {
    const std::string where = "ParticleSystem on '" + GetGameObject().Name() + "': field ";
    // Advance subtracts the duration once per cycle, so it needs a positive one to make progress.
    // The negated comparison catches NaN as well.
    if (!(def.duration > 0.0f)) {
        LogError(where + "duration must be above 0; using 5");
        def.duration = 5.0f;
    }
    if (def.maxParticles < 0) {
        LogError(where + "maxParticles must not be negative; using 1000");
        def.maxParticles = 1000;
    }
    for (ParticleBurst& burst : def.bursts) {
        if (!(burst.interval > 0.0f)) {
            LogError(where + "bursts.interval must be above 0; using 0.01");
            burst.interval = 0.01f;
        }
    }
    if (def.renderMode == ParticleRenderMode::Sprite && def.sprite.IsEmpty()) {
        LogWarning(where + "sprite is empty in Sprite mode; drawing circles");
        def.renderMode = ParticleRenderMode::Circle;
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Starts this system alone, since playOnAwake is each system's own setting.
    if (def.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    state = State::Stopped;
    particles.clear();
}

uint64_t ParticleSystem::Seed() const {
    // Zero means no fixed seed. The step through uint32_t keeps a negative seed from being
    // sign-extended, so -1 becomes 4294967295.
    return def.randomSeed != 0 ? static_cast<uint64_t>(static_cast<uint32_t>(def.randomSeed))
                               : GetGameObject().Id();
}

void ParticleSystem::Systems(bool withChildren, std::vector<ParticleSystem*>& out) {
    out.push_back(this);
    if (!withChildren) return;
    for (GameObject* child : GetGameObject().Children())
        child->GetComponentsInChildren(out);
}

void ParticleSystem::Play(bool withChildren) {
    std::vector<ParticleSystem*> systems;
    Systems(withChildren, systems);
    // Systems already playing are left alone, so a repeated Play does not rewind them. A finishing
    // or stopping one restarts and keeps its live particles, because Restart does not clear them.
    for (ParticleSystem* s : systems)
        if (s->IsActiveAndEnabled() && s->state != State::Playing) s->Restart();
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    std::vector<ParticleSystem*> systems;
    Systems(withChildren, systems);
    for (ParticleSystem* s : systems) {
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
            s->particles.clear();
            s->state = State::Stopped;
        } else if (s->state != State::Stopped) {
            // With no particles left there is nothing to wait for, so the system stops at once.
            s->state = s->particles.empty() ? State::Stopped : State::Stopping;
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    std::vector<ParticleSystem*> systems;
    Systems(withChildren, systems);
    for (ParticleSystem* s : systems) {
        s->particles.clear();
        // A playing system stays in its state and keeps emitting; the other two were only waiting
        // for the particles just removed.
        if (s->state == State::Finishing || s->state == State::Stopping) s->state = State::Stopped;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (state != State::Stopped || !particles.empty()) return true;
    if (!withChildren) return false;
    std::vector<ParticleSystem*> systems;
    for (GameObject* child : GetGameObject().Children())
        child->GetComponentsInChildren(systems);
    // The list already holds all the active descendants, so each is asked about itself only and
    // the tree is not walked again.
    return std::any_of(systems.begin(), systems.end(),
                       [](const ParticleSystem* s) { return s->IsAlive(false); });
}

void ParticleSystem::Restart() {
    state = State::Playing;
    time = 0.0f;
    delayLeft = std::max(0.0f, def.startDelay);
    rateCarry = 0.0f;
    burstsFired.assign(def.bursts.size(), 0);
    random.Seed(Seed());
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
}

void ParticleSystem::Update() {
    Step(GetScene().GetClock().DeltaTime());
}

void ParticleSystem::Step(float dt) {
    if (state == State::Stopped || dt <= 0.0f) return;
    // Ageing comes before emission, so particles born in this step start at age 0 and first move
    // in the next one.
    Age(dt);
    if (state == State::Playing) {
        float emitting = dt;
        if (delayLeft > 0.0f) {
            delayLeft -= dt;
            // Only the part of the step after the delay emits: with 0.1 s left and a step of 0.25
            // s, delayLeft becomes -0.15 and 0.15 s are passed on.
            emitting = delayLeft < 0.0f ? -delayLeft : 0.0f;
            delayLeft = std::max(0.0f, delayLeft);
        }
        if (emitting > 0.0f) Advance(emitting);
    }
    if ((state == State::Finishing || state == State::Stopping) && particles.empty())
        state = State::Stopped;
}

void ParticleSystem::Age(float dt) {
    Vec2 gravity = def.gravity;
    // Gravity is given in world axes, so for local particles it is turned into the emitter's
    // space; otherwise it would rotate with the object.
    if (def.simulationSpace == ParticleSimulationSpace::Local)
        gravity = GetTransform().WorldToLocal().ApplyVector(gravity);
    std::erase_if(particles, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Particle& p : particles) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
}

void ParticleSystem::Advance(float dt) {
    // A cycle that does not loop emits nothing past its end: at time 4.9 of 5, a step of 0.3
    // counts as 0.1.
    float span = def.looping ? dt : std::min(dt, def.duration - time);
    // The carry keeps the fraction of a particle between steps. At a rate of 10 and steps of 0.016
    // s it grows by 0.16, so the seventh step reaches 1.12, spawns one and keeps 0.12.
    rateCarry += std::max(0.0f, def.rateOverTime) * span;
    int fromRate = static_cast<int>(rateCarry);
    rateCarry -= static_cast<float>(fromRate);
    Spawn(fromRate);

    float remaining = dt;
    // Walks through each cycle boundary the step crosses, so bursts on both sides fire. With a
    // looping duration of 1, time 0.8 and a step of 0.5, the first pass fires bursts up to 1, and
    // the second starts at 0 with fresh counters and ends at 0.3.
    for (int cycle = 0; cycle < kMaxCyclesPerStep; ++cycle) {
        float end = time + remaining;
        if (end < def.duration) {
            FireBursts(end);
            time = end;
            return;
        }
        FireBursts(def.duration);
        remaining = end - def.duration;
        if (!def.looping) {
            time = def.duration;
            state = State::Finishing;
            return;
        }
        time = 0.0f;
        burstsFired.assign(def.bursts.size(), 0);
    }
}

void ParticleSystem::FireBursts(float end) {
    // Settings can change the burst list during a run; new entries start with no firings.
    burstsFired.resize(def.bursts.size(), 0);
    for (size_t i = 0; i < def.bursts.size(); ++i) {
        const ParticleBurst& b = def.bursts[i];
        int& fired = burstsFired[i];
        // The counter, not the previous time, decides what is due, so a burst is neither missed
        // nor repeated however the steps fall. Time 1, interval 0.5 and 3 cycles fire at 1, 1.5
        // and 2; a count of zero or less repeats until the duration ends.
        while (b.cycles <= 0 || fired < b.cycles) {
            float at = b.time + static_cast<float>(fired) * std::max(b.interval, 1e-3f);
            if (at > end || at >= def.duration) break;
            int count = b.countMax > b.count ? random.Range(b.count, b.countMax + 1) : b.count;
            Spawn(count);
            ++fired;
        }
    }
}

void ParticleSystem::Spawn(int count) {
    const bool isWorld = def.simulationSpace == ParticleSimulationSpace::World;
    const Affine2& toWorld = GetTransform().LocalToWorld();
    // Particles beyond maxParticles are dropped, not postponed.
    for (int k = 0; k < count && particles.size() < static_cast<size_t>(def.maxParticles); ++k) {
        Particle p;
        // The order of these random draws is part of the repeatable run: adding, removing or
        // moving one changes what a given seed produces.
        p.lifetime = random.Range(def.startLifetime.x, def.startLifetime.y);
        float speed = random.Range(def.startSpeed.x, def.startSpeed.y);
        p.startSize = random.Range(def.startSize.x, def.startSize.y);
        p.rotation = random.Range(def.startRotation.x, def.startRotation.y);
        p.angularVelocity = random.Range(def.angularVelocity.x, def.angularVelocity.y);
        p.startColor = def.isStartColorRandom
                           ? Color::Lerp(def.startColor, def.startColorMax, random.Value())
                           : def.startColor;
        Vec2 position;
        Vec2 direction;
        switch (def.shape) {
            case ParticleShape::Point:
                direction = Direction(random.Range(0.0f, 360.0f));
                break;
            case ParticleShape::Circle: {
                // The square root spreads particles evenly over the area: a random value of 0.25
                // gives half the radius, and that inner disc holds a quarter of the area.
                float r = def.radius * std::sqrt(random.Value());
                direction = Direction(random.Range(0.0f, 360.0f));
                position = direction * r;
                break;
            }
            case ParticleShape::Cone:
                position = {random.Range(-def.radius, def.radius), 0.0f};
                // The cone opens around 90 degrees, straight up, before shapeRotation turns it.
                direction = Direction(90.0f + random.Range(-def.angle, def.angle));
                break;
        }
        position = Rotate(position, def.shapeRotation);
        direction = Rotate(direction, def.shapeRotation);
        if (isWorld) {
            position = toWorld.Apply(position);
            // Normalized so that the object's scale does not change the particle's speed.
            direction = toWorld.ApplyVector(direction).Normalized();
        }
        p.position = position;
        p.velocity = direction * speed;
        // A particle without a positive lifetime is never stored, because Collect divides by the
        // lifetime.
        if (p.lifetime > 0.0f) particles.push_back(p);
    }
}

void ParticleSystem::Collect(DrawList& list) {
    if (particles.empty()) return;
    const bool isSprite = def.renderMode == ParticleRenderMode::Sprite;
    if (isSprite && !isSpriteLoaded) {
        sprite = detail::ResourceSprite(def.sprite.path,
                                        {"ParticleSystem", GetGameObject().Name(), "sprite"});
        isSpriteLoaded = true;
    }
    Vec2 native = isSprite ? sprite.NativeSize() : Vec2{1, 1};
    // Size sets the height and the sprite's proportions the width: a 64 by 32 sprite at size 2 is
    // drawn 4 by 2.
    float aspect = native.y > 0 ? native.x / native.y : 1.0f;
    const bool isWorld = def.simulationSpace == ParticleSimulationSpace::World;
    const Affine2& toWorld = GetTransform().LocalToWorld();
    for (const Particle& p : particles) {
        // Stays below 1, since Age removes a particle once its age reaches its lifetime.
        float t = p.age / p.lifetime;
        Color color = Multiply(p.startColor, ColorAt(def.colorOverLifetime, t));
        float size = p.startSize * SizeAt(def.sizeOverLifetime, t);
        if (color.a <= 0.0f || size <= 0.0f) continue;
        Affine2 place = p.rotation == 0.0f ? Affine2{1, 0, 0, 1, p.position.x, p.position.y}
                                           : Affine2::FromTRS(p.position, p.rotation, {1, 1});
        // Local particles follow the object as it moves; world ones already have their final
        // place.
        if (!isWorld) place = toWorld * place;
        if (isSprite) {
            list.Add(SpriteDraw{.sprite = sprite,
                                .transform = place,
                                .size = {size * aspect, size},
                                .color = color,
                                .sort = Sorting()});
        } else {
            list.Add(ShapeDraw{.kind = ShapeKind::Circle,
                               .transform = place,
                               .size = {size, size},
                               .color = color,
                               .sort = Sorting()});
        }
    }
}

}  // namespace engine
