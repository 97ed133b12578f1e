#pragma once
// The social SDK on one machine: starts after a short wait (or fails, as set) and counts and
// logs app activations.

#include "sdk/ISocial.h"
#include "sdk/SocialSettings.h"
#include "sdk/detail/Schedule.h"

namespace sdk {

class LocalSocial final : public ISocial {
public:
    explicit LocalSocial(SocialSettings settings) : settings(settings) {}

    bool IsInitialized() const override { return isInitialized; }
    void Initialize(std::function<void(bool isInitialized)> onDone,
                    std::function<void(bool isGameShown)> onVisibilityChanged) override;
    void ActivateApp() override;
    void Tick(double seconds) override { schedule.Advance(seconds); }

    int Activations() const { return activations; }

private:
    SocialSettings settings;
    detail::Schedule schedule;
    std::function<void(bool)> onVisibility;
    int activations = 0;
    bool isInitialized = false;
};

}  // namespace sdk
