#pragma once
// Decides which network shows each rewarded-ad request. The two mediation networks record the
// revenue of every ad they load into RewardedAdCollection; a request (run in the next frame step)
// goes to the one whose last load pays more — on equal revenue the key that entered the map
// later — falling back to the other mediation network and then to the backup network:
//
//   map empty                      -> backup
//   best ready                     -> best; the other is reloaded when its load is older than
//                                     adTimeOut (strictly)
//   best not ready, other ready    -> other
//   neither ready                  -> backup (which may not show either: no reward then)

#include <deque>
#include <functional>

#include "core/Callback.h"
#include "engine/scene/Ref.h"
#include "services/RevenueMap.h"
#include "services/SingletonServices.h"

class RewardedAdAdapter;

class AdsManager final : public SingletonServices<AdsManager> {
public:
    static constexpr const char* ServiceName = "AdsManager";
    static constexpr const char* MaxKey = "max";
    static constexpr const char* IronSourceKey = "ironSource";
    static constexpr const char* TestModePath = "TestMode";

    engine::Ref<RewardedAdAdapter> max;
    engine::Ref<RewardedAdAdapter> ironSource;
    engine::Ref<RewardedAdAdapter> backupAdNetwork;
    bool testMode = false;
    std::deque<std::function<void()>> ExecuteOnMainThread;
    RevenueMap RewardedAdCollection;
    // Seconds; replaced by the remote value "ad_timeout".
    float adTimeOut = 30.0f;
    // Scripted runs: every rewarded video is closed as soon as its close button shows.
    bool isClosingAdsEarly = false;

    void ShowRewardedAd(Callback<> onCompleted);
    void SetAdTimeOut(float time) { adTimeOut = time; }
    void OnOpenMAXTestMode();
    void OnOpenISTestMode();

    void Start() override;
    void Update() override;

protected:
    void AwakeService() override;

private:
    void RunRewardedRequest(const Callback<>& onCompleted);
    void ShowPreferring(RewardedAdAdapter* preferred, RewardedAdAdapter* other,
                        const char* otherKey, const Callback<>& onCompleted);
    void ShowThrough(RewardedAdAdapter* adapter, const Callback<>& onCompleted);
    void OpenTestMode();
};
