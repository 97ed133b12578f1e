/*
 * Drives particle systems by ticking a scene and reads back their counts, states and particles;
 * nothing is drawn. Add creates an object with a system on it, Run advances the scene in fixed
 * frames, and Still supplies settings whose particles neither move nor, in short runs, die, so
 * that a count equals what was emitted. Emission happens inside a tick, which is why a test must
 * run at least one frame after adding or playing a system before it looks at particles. The later
 * tests cover motion, shapes, seeding and the repair of bad settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 64;  // a power of two: frame times add up exactly

// Particles that stay put and live long, only from bursts.
ParticleSystemDef Still(std::vector<ParticleBurst> bursts, float lifetime = 10) {
    // Zero speed and a single fixed lifetime leave no randomness in motion or age, and rate 0
    // leaves the bursts as the only source of particles.
    return ParticleSystemDef{.startLifetime = {lifetime, lifetime},
                             .startSpeed = {0, 0},
                             .rateOverTime = 0,
                             .bursts = std::move(bursts),
                             .shape = ParticleShape::Point};
}

class ParticleTest : public ::testing::Test {
protected:
    ParticleSystem* Add(ParticleSystemDef def, GameObject* parent = nullptr) {
        return scene.CreateObject("Fx", parent)->AddComponent<ParticleSystem>(std::move(def));
    }
    // Rounds to the nearest whole number of frames, since truncation alone could lose one to float
    // error. For example 0.3 s is 19.2 frames and runs 19, while 4.9 s is 313.6 frames and runs
    // 314.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i)
            scene.Tick(kFrame);
    }

    Scene scene;
};

}  // namespace

TEST_F(ParticleTest, BurstsEmitTheirCounts) {
    struct Case {
        const char* name;
        ParticleBurst burst;
        float seconds;
        size_t expected;
    };
    // Repeats count from the burst's own time, the first one included: an interval of 0.25 gives
    // bursts at 0 and 0.25 within 0.3 s, so 2 * 3 = 6, and three cycles end at 0.5, so 9. With
    // cycles 0 and an interval of 0.5 the bursts fall at 0, 0.5 and so on up to 4.5, which makes
    // 10 by 4.9 s.
    const Case cases[] = {
        {"one burst at the start", {.count = 5}, kFrame, 5},
        {"a later burst waits", {.time = 0.5f, .count = 5}, 0.25f, 0},
        {"a later burst fires on time", {.time = 0.5f, .count = 5}, 0.5f, 5},
        {"repeats every interval", {.count = 3, .cycles = 3, .interval = 0.25f}, 0.3f, 6},
        {"repeats stop after their cycles", {.count = 3, .cycles = 3, .interval = 0.25f}, 1, 9},
        {"cycles 0 repeat until the cycle ends",
         {.count = 1, .cycles = 0, .interval = 0.5f},
         4.9f,
         10},
    };
    for (const Case& c : cases) {
        ParticleSystemDef def = Still({c.burst});
        // Without this a run could enter a second cycle, whose bursts would add to the count.
        def.looping = false;
        ParticleSystem* fx = Add(def);
        Run(c.seconds);
        EXPECT_EQ(fx->ParticleCount(), c.expected) << c.name;
        scene.Destroy(&fx->GetGameObject());
    }
}

TEST_F(ParticleTest, RandomBurstCountsStayInTheirRangeAndUnderTheCap) {
    // Both ends of the range are allowed results, and the test does not depend on which count the
    // random source picks.
    ParticleSystem* fx = Add(Still({{.count = 2, .countMax = 6}}));
    scene.Tick(kFrame);
    EXPECT_GE(fx->ParticleCount(), 2u);
    EXPECT_LE(fx->ParticleCount(), 6u);

    ParticleSystemDef capped = Still({{.count = 50}});
    // The cap cuts a burst short instead of dropping it: 20 of the 50 particles appear.
    capped.maxParticles = 20;
    ParticleSystem* full = Add(capped);
    scene.Tick(kFrame);
    EXPECT_EQ(full->ParticleCount(), 20u);
}

TEST_F(ParticleTest, RateEmitsPerSecondOfScaledTime) {
    ParticleSystem* fx = Add(ParticleSystemDef{.startLifetime = {10, 10}, .rateOverTime = 8});
    Run(1);
    EXPECT_EQ(fx->ParticleCount(), 8u);
    scene.GetClock().timeScale = 0;
    Run(1);
    EXPECT_EQ(fx->ParticleCount(), 8u) << "a frozen clock freezes emission";
    // Half speed for one second is 0.5 s of scene time, so a rate of 8 adds 4 to the 8 already
    // there. The lifetime of 10 s keeps deaths out of the sum.
    scene.GetClock().timeScale = 0.5f;
    Run(1);
    EXPECT_EQ(fx->ParticleCount(), 12u);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystemDef def = Still({{.count = 4}}, 0.5f);
    def.looping = false;
    // The cycle is shorter than the lifetime, which opens a stretch where emission is over but
    // particles remain.
    def.duration = 0.25f;
    ParticleSystem* fx = Add(def);
    Run(0.25f);
    EXPECT_EQ(fx->ParticleCount(), 4u);
    EXPECT_TRUE(fx->IsPlaying()) << "a finished cycle plays on while its particles live";
    EXPECT_FALSE(fx->IsEmitting());
    Run(0.25f);
    EXPECT_EQ(fx->ParticleCount(), 4u) << "emitted in the first frame, so 0.5 s is one more";
    // A particle does not age in the frame that emits it. After 32 frames its age is 31/64 s, and
    // only the 33rd frame brings it to the full 0.5 s and removes it.
    Run(kFrame);
    EXPECT_EQ(fx->ParticleCount(), 0u);
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_TRUE(fx->IsStopped());
    EXPECT_FALSE(fx->IsAlive());
}

TEST_F(ParticleTest, LoopingRestartsTheCycleAndItsBursts) {
    ParticleSystemDef def = Still({{.count = 2}});
    def.duration = 0.5f;
    ParticleSystem* fx = Add(def);
    Run(1.25f);
    EXPECT_EQ(fx->ParticleCount(), 6u) << "bursts at 0, 0.5 and 1";
    // Time is measured within the current cycle: 1.25 s less two whole cycles of 0.5 s leaves
    // 0.25.
    EXPECT_FLOAT_EQ(fx->Time(), 0.25f);
}

TEST_F(ParticleTest, StartDelayHoldsTheFirstCycle) {
    ParticleSystemDef def = Still({{.count = 2}});
    def.startDelay = 0.5f;
    ParticleSystem* fx = Add(def);
    Run(0.25f);
    EXPECT_EQ(fx->ParticleCount(), 0u);
    // Waiting out the delay already counts as playing, although nothing has been emitted. The
    // burst at time 0 is held back too, and comes once 0.5 s have passed.
    EXPECT_TRUE(fx->IsPlaying());
    Run(0.5f);
    EXPECT_EQ(fx->ParticleCount(), 2u);
}

TEST_F(ParticleTest, StopAndPlayReachChildSystems) {
    ParticleSystemDef rate{.startLifetime = {10, 10}, .rateOverTime = 16};
    ParticleSystem* parent = Add(rate);
    ParticleSystem* child = Add(rate, &parent->GetGameObject());
    // Three levels deep, so that reaching only the direct children would not be enough.
    ParticleSystem* grandchild = Add(rate, &child->GetGameObject());
    Run(0.5f);
    ASSERT_TRUE(grandchild->IsEmitting());

    parent->Stop();
    for (ParticleSystem* fx : {parent, child, grandchild}) {
        EXPECT_FALSE(fx->IsEmitting());
        // An explicit Stop ends IsPlaying at once even though particles are still alive, unlike a
        // cycle that runs out by itself, which plays on until its last particle dies.
        EXPECT_FALSE(fx->IsPlaying());
        EXPECT_TRUE(fx->IsAlive()) << "stopping lets the particles live on";
    }
    size_t before = grandchild->ParticleCount();
    Run(0.5f);
    // No particle reaches its 10 s lifetime here, so an equal count means that nothing was
    // emitted.
    EXPECT_EQ(grandchild->ParticleCount(), before);

    parent->Play();
    EXPECT_TRUE(grandchild->IsEmitting());
    parent->Stop(false);
    EXPECT_FALSE(parent->IsEmitting());
    EXPECT_TRUE(child->IsEmitting()) << "withChildren false leaves the children alone";

    // The parent was already stopped but still had particles; clearing has to empty it all the
    // same, along with the child that was still emitting.
    parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->ParticleCount(), 0u);
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleTest, ClearEmptiesChildrenButKeepsEmitting) {
    ParticleSystemDef rate{.startLifetime = {10, 10}, .rateOverTime = 16};
    ParticleSystem* parent = Add(rate);
    ParticleSystem* child = Add(rate, &parent->GetGameObject());
    Run(0.5f);
    parent->Clear();
    EXPECT_EQ(child->ParticleCount(), 0u);
    // Clear removes the particles of the whole tree but leaves the play state alone, so emission
    // goes on with the next ticks.
    EXPECT_TRUE(child->IsEmitting());
}

TEST_F(ParticleTest, InactiveChildrenAreLeftOut) {
    ParticleSystemDef def = Still({{.count = 3}});
    // With playOnAwake off, a playing child could only have been started by the parent's Play.
    def.playOnAwake = false;
    ParticleSystem* parent = Add(def);
    ParticleSystem* child = Add(def, &parent->GetGameObject());
    child->GetGameObject().SetActive(false);
    parent->Play();
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_TRUE(parent->IsPlaying());
}

TEST_F(ParticleTest, PlayOnAwakeAndSwitchingOff) {
    ParticleSystemDef def = Still({{.count = 3}});
    def.playOnAwake = false;
    ParticleSystem* idle = Add(def);
    Run(0.25f);
    EXPECT_TRUE(idle->IsStopped());
    EXPECT_EQ(idle->ParticleCount(), 0u);
    idle->Play();
    Run(kFrame);
    EXPECT_EQ(idle->ParticleCount(), 3u);

    ParticleSystem* autoplay = Add(Still({{.count = 3}}));
    Run(kFrame);
    EXPECT_EQ(autoplay->ParticleCount(), 3u);
    autoplay->GetGameObject().SetActive(false);
    // The count and state change inside SetActive itself, with no tick in between.
    EXPECT_EQ(autoplay->ParticleCount(), 0u) << "switching off clears";
    EXPECT_TRUE(autoplay->IsStopped());
    autoplay->Play();
    EXPECT_TRUE(autoplay->IsStopped()) << "an inactive system ignores Play";
    // Play was ignored while the object was inactive and is not remembered; it is playOnAwake that
    // starts the system again here. The count is 3 and not 6 because the old particles were
    // cleared.
    autoplay->GetGameObject().SetActive(true);
    Run(kFrame);
    EXPECT_EQ(autoplay->ParticleCount(), 3u) << "switching on plays it from the start";
}

TEST_F(ParticleTest, PlayRestartsAFinishedOrStoppedSystem) {
    ParticleSystemDef def = Still({{.count = 3}});
    def.looping = false;
    def.duration = 0.25f;
    ParticleSystem* fx = Add(def);
    Run(0.5f);
    ASSERT_FALSE(fx->IsEmitting());
    fx->Play();
    Run(kFrame);
    // The first 3 particles live for 10 s and stay, so the second burst makes 3 + 3. A restart by
    // Play does not clear.
    EXPECT_EQ(fx->ParticleCount(), 6u) << "the burst fires again";
    // Only one frame of the 0.25 s cycle has passed, so the system is still emitting; a restart
    // here would fire the burst again and give 9.
    fx->Play();
    Run(kFrame);
    EXPECT_EQ(fx->ParticleCount(), 6u) << "Play while emitting changes nothing";
}

TEST_F(ParticleTest, GravityAndSpeedMoveParticles) {
    ParticleSystem* fx = Add(ParticleSystemDef{.startLifetime = {10, 10},
                                               .startSpeed = {2, 2},
                                               .gravity = {0, -4},
                                               .rateOverTime = 0,
                                               .bursts = {{.count = 1}},
                                               .angle = 0});
    Run(0.5f + kFrame);  // emitted in the first frame, then 0.5 s of flight
    ASSERT_EQ(fx->ParticleCount(), 1u);
    const Particle& p = fx->Particles()[0];
    // Angle 0 sends the particle straight up at speed 2, and gravity of -4 over 0.5 s takes away
    // exactly that, so it is at the top of its flight. Its age of 0.5 after 33 frames again shows
    // that the emitting frame is not counted.
    EXPECT_NEAR(p.velocity.y, 2 - 4 * 0.5f, 1e-4f);
    EXPECT_NEAR(p.velocity.x, 0, 1e-4f);
    EXPECT_NEAR(p.age, 0.5f, 1e-5f);
}

TEST_F(ParticleTest, WorldParticlesStayBehindAMovingEmitter) {
    auto def = [](ParticleSimulationSpace space) {
        ParticleSystemDef d = Still({{.count = 1}});
        d.simulationSpace = space;
        return d;
    };
    ParticleSystem* local = Add(def(ParticleSimulationSpace::Local));
    ParticleSystem* world = Add(def(ParticleSimulationSpace::World));
    // The emitters are placed before the first tick, because that tick emits the particle and
    // fixes a world particle's position.
    local->GetTransform().SetPosition(Vec2{1, 1});
    world->GetTransform().SetPosition(Vec2{1, 1});
    scene.Tick(kFrame);
    local->GetTransform().SetPosition(Vec2{5, 1});
    world->GetTransform().SetPosition(Vec2{5, 1});
    scene.Tick(kFrame);
    EXPECT_EQ(local->Particles()[0].position, (Vec2{0, 0})) << "kept in the emitter's space";
    EXPECT_EQ(world->Particles()[0].position, (Vec2{1, 1})) << "kept where it was emitted";
}

TEST_F(ParticleTest, ShapesPlaceAndAimParticles) {
    auto def = [](ParticleShape shape) {
        return ParticleSystemDef{.startLifetime = {10, 10},
                                 .startSpeed = {1, 1},
                                 .rateOverTime = 0,
                                 .bursts = {{.count = 200}},
                                 .shape = shape,
                                 .radius = 2,
                                 .angle = 30};
    };
    ParticleSystem* point = Add(def(ParticleShape::Point));
    ParticleSystem* circle = Add(def(ParticleShape::Circle));
    ParticleSystem* cone = Add(def(ParticleShape::Cone));
    scene.Tick(kFrame);
    for (const Particle& p : point->Particles()) {
        EXPECT_NEAR(p.position.Length(), 0, 1e-6f);
        EXPECT_NEAR(p.velocity.Length(), 1, 1e-4f);
    }
    for (const Particle& p : circle->Particles()) {
        EXPECT_LE(p.position.Length(), 2 + 1e-4f);
        // Close to the centre the direction of the position is too imprecise to compare with the
        // velocity.
        if (p.position.Length() > 0.01f) {
            EXPECT_GT(Vec2::Dot(p.position.Normalized(), p.velocity), 0.999f) << "outwards";
        }
    }
    for (const Particle& p : cone->Particles()) {
        EXPECT_LE(std::abs(p.position.x), 2 + 1e-4f);
        EXPECT_NEAR(p.position.y, 0, 1e-6f);
        // The speed is 1, so the y part of the velocity is the cosine of the angle away from
        // straight up; 30 degrees to either side gives at least about 0.866.
        EXPECT_GE(p.velocity.y, std::cos(30 * kDegToRad) - 1e-4f) << "within the opening";
    }
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    auto run = [](int seed) {
        Scene scene;
        auto* fx = scene.CreateObject("Fx")->AddComponent<ParticleSystem>(
            ParticleSystemDef{.startLifetime = {0.5f, 2},
                              .startSpeed = {1, 4},
                              .startSize = {0.1f, 0.4f},
                              .randomSeed = seed,
                              .rateOverTime = 30,
                              .bursts = {{.count = 5, .countMax = 15}},
                              .shape = ParticleShape::Circle});
        // 90 frames are about 1.4 s, longer than the shortest lifetime of 0.5 s, so particles may
        // also die during the run and the comparison can cover removal.
        for (int i = 0; i < 90; ++i)
            scene.Tick(kFrame);
        // Returned by value, so the result outlives the local scene that owns the system.
        return fx->Particles();
    };
    auto same = [](const std::vector<Particle>& a, const std::vector<Particle>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].position != b[i].position || a[i].startSize != b[i].startSize) return false;
        return true;
    };
    std::vector<Particle> first = run(7);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(same(first, run(7)));
    EXPECT_FALSE(same(first, run(8)));
    // Seed 0 takes its seed from the object, so the runs match only because each makes its object
    // first in a fresh scene.
    EXPECT_TRUE(same(run(0), run(0))) << "seeded from the object id";
}

TEST_F(ParticleTest, EveryRestartRepeatsTheRun) {
    ParticleSystemDef def{.startLifetime = {10, 10},
                          .startSpeed = {1, 3},
                          .randomSeed = 3,
                          .rateOverTime = 0,
                          .bursts = {{.count = 4}}};
    ParticleSystem* fx = Add(def);
    scene.Tick(kFrame);
    // A copy is needed, since the clearing stop below empties the system's own list.
    std::vector<Particle> first = fx->Particles();
    // Without the clear, the first 4 particles would stay and the count would be 8 after the
    // restart.
    fx->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    fx->Play();
    scene.Tick(kFrame);
    ASSERT_EQ(fx->ParticleCount(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(fx->Particles()[i].velocity, first[i].velocity);
}

TEST_F(ParticleTest, BadSettingsAreLoggedAndReplaced) {
    LogCapture log;
    ParticleSystem* fx = Add(ParticleSystemDef{
        .duration = 0, .bursts = {{.interval = 0}}, .renderMode = ParticleRenderMode::Sprite});
    // Settings returns the repaired values and not the ones passed in. The repair is finished when
    // Add returns, without a tick.
    EXPECT_EQ(fx->Settings().duration, 5.0f);
    EXPECT_EQ(fx->Settings().bursts[0].interval, 0.01f);
    EXPECT_EQ(fx->Settings().renderMode, ParticleRenderMode::Circle);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ParticleSystem on 'Fx': field duration"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field bursts.interval"));
    // Sprite mode without a sprite is only a warning, as the system can still draw circles.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "field sprite"));
}
