#pragma once
// The contract AdsManager drives for each rewarded-video source (the two mediation networks and
// the backup network). All calls are made on the main thread.
//
//   LoadAdsSettings()   when the manager is created: read "AdsSettings/<settings name>"
//   Initialize()        in the manager's first frame: start the SDK; loading follows by itself
//   ShowRewardedAd(cb)  cb replaces any earlier one and runs, in a frame step, only when the
//                       network grants the reward, and only once its ad has closed

#include "core/Callback.h"
#include "engine/scene/Component.h"

class RewardedAdAdapter : public engine::Component {
public:
    virtual void LoadAdsSettings() = 0;
    virtual void Initialize() = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual void ShowRewardedAd(Callback<> onCompleted) = 0;
    virtual void LoadRewardedAd() = 0;
    // Sets the SDK metadata that turns the network's test suite on (before Initialize).
    virtual void EnableTestSuite() {}
    // The network's mediation debugger or test suite.
    virtual void ShowTestTools() {}
};
