#pragma once
// The second mediation network (key "ironSource"), settings in "AdsSettings/IronSourceSettings".
// Rewarded videos load by hand; its revenue reports cover every format it shows. The paused
// state of the application is forwarded to its SDK.

#include <string>

#include "services/MediationAdapter.h"

class IronSourceMediation final : public MediationAdapter {
public:
    static constexpr const char* SettingsPath = "AdsSettings/IronSourceSettings";

    std::string appKey;

    void LoadAdsSettings() override;
    void Initialize() override;
    void EnableTestSuite() override;
    void ShowTestSuite() { ShowTestTools(); }
    void LaunchTestSuite() { ShowTestTools(); }

    void OnApplicationPause(bool paused) override;

protected:
    const char* NetworkKey() const override { return "ironSource"; }
    RevenueNames Revenue() const override { return {"ironSource", "ironsource_sdk"}; }
};
