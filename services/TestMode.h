#pragma once
// The ad debugging panel that AdsManager opens in test mode (resource "TestMode"): buttons for
// the networks' own test tools, which the manager connects, and a close button.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

class TestMode final : public engine::Component {
public:
    engine::GameObject* container = nullptr;
    engine::GameObject* btnShowMAXMediationDebugger = nullptr;
    engine::GameObject* btnShowIronSourceTestSuite = nullptr;
    engine::GameObject* btnClose = nullptr;

    void OnOpen();
    // Hides the panel and destroys it.
    void OnClose();

    void Start() override;
    bool WantsUpdates() const override { return false; }
};
