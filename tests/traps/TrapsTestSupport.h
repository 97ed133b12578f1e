#pragma once
// A real scene for trap and obstacle tests: physics, tweens and headless audio, a controller with
// a level whose end flags the tests set, and a virtual clock ticking at 60 frames a second.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/RenderRegistration.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "gameplay/RegisterTraps.h"

namespace trapstest {

constexpr float kFrame = 1.0f / 60.0f;

class TrapsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static const bool isRegistered = [] {
            engine::RegisterPhysicsComponents();
            engine::RegisterRenderComponents();
            RegisterTrapComponents();
            return true;
        }();
        (void)isRegistered;
    }

    void SetUp() override {
        engine::PhysicsWorld::Of(scene);
        engine::TweenManager::Of(scene);
        scene.AddSystem(
            std::make_unique<engine::AudioSystem>(engine::AudioSettings{.isHeadless = true}));
        controller.currentLevel = &level;
        GameController::instance = &controller;
    }
    void TearDown() override { GameController::instance = nullptr; }

    double Now() { return scene.GetClock().Time(); }
    // Ticks until `seconds` of game time have passed since the scene started.
    void RunUntil(double seconds) {
        while (Now() < seconds - 1e-6)
            scene.Tick(kFrame);
    }
    void RunFor(double seconds) { RunUntil(Now() + seconds); }

    engine::GameObject* Place(std::string_view prefab) {
        return engine::Prefab::Instantiate(engine::Prefab::Load(prefab), scene);
    }

    // Declared before the scene so that the scene goes first.
    GameController controller;
    Level level;
    engine::Scene scene;
};

}  // namespace trapstest
