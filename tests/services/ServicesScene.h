#pragma once
// A bare scene with the Services hub of scripted fakes, for the service objects' own tests.

#include <memory>

#include "engine/scene/Scene.h"
#include "sdk/FakeAnalytics.h"
#include "sdk/FakeRewardedAdNetwork.h"
#include "sdk/Services.h"

#include <gtest/gtest.h>

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Frame(float seconds = 1.0f / 60.0f) { scene->Tick(seconds); }
    sdk::Services& Hub() const { return *hub; }
    sdk::FakeRewardedAdNetwork& Network(const char* key) const;
    sdk::FakeAnalytics& Analytics() const;
    // ServicesManager started and its analytics dependency check answered Available.
    void StartAnalytics();

    std::unique_ptr<engine::Scene> scene;
    sdk::Services* hub = nullptr;
};
