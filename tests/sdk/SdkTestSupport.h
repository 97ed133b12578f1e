#pragma once
// A scene with the outside services installed, stepped on the virtual clock.

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "sdk/Services.h"
#include "tests/support/TestSupport.h"

namespace sdktest {

constexpr float Frame = 1.0f / 60.0f;

class ServicesFixture : public ::testing::Test {
protected:
    // Change `settings` first.
    sdk::Services& Install() {
        services = &sdk::Services::Install(scene, settings, dir.Path());
        return *services;
    }
    // Frames of 1/60 s until `seconds` have passed (rounded to whole frames).
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i)
            scene.Tick(Frame);
    }

    testsupport::TempDir dir;
    engine::Scene scene;
    sdk::ServiceSettings settings;
    sdk::Services* services = nullptr;
};

}  // namespace sdktest
