#pragma once
// The social SDK for tests of the game: answers the start when the test says so and counts
// activations.

#include "sdk/ISocial.h"

namespace sdk {

class FakeSocial final : public ISocial {
public:
    bool IsInitialized() const override { return isInitialized; }
    void Initialize(std::function<void(bool isInitialized)> onDone,
                    std::function<void(bool isGameShown)> onVisibilityChanged) override;
    void ActivateApp() override { ++activations; }

    void FinishInitialize(bool isReady = true);
    void SendVisibility(bool isGameShown);
    // Already started before the game asks (the SDK kept running).
    void SetInitialized(bool isReady) { isInitialized = isReady; }

    int InitializeCalls() const { return initializeCalls; }
    int Activations() const { return activations; }

private:
    std::function<void(bool)> initDone;
    std::function<void(bool)> onVisibility;
    int initializeCalls = 0;
    int activations = 0;
    bool isInitialized = false;
};

}  // namespace sdk
