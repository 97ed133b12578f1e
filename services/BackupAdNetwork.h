#pragma once
// The backup rewarded network (key "backup"), asked only when neither mediation network can
// show; settings in "AdsSettings/BackupAdNetworkSettings". It loads its rewarded placement once
// the SDK is up and again after each completed show, and never retries a failed load. A show
// that ends completed grants the reward in the frame step; skipped or undetermined grants
// nothing; a failed show keeps the reward action stored, never run.

#include <string>

#include "core/Callback.h"
#include "services/MainThreadQueue.h"
#include "services/RewardedAdAdapter.h"

namespace sdk {
class IRewardedAdNetwork;
enum class AdShowResult;
}  // namespace sdk

class BackupAdNetwork final : public RewardedAdAdapter {
public:
    static constexpr const char* SettingsPath = "AdsSettings/BackupAdNetworkSettings";

    bool isInitialized = false;
    std::string backupGameId;
    std::string backupRewardedAdUnitId;
    Callback<> OnRewardEarned;
    MainThreadQueue ExecuteOnMainThread;

    void LoadAdsSettings() override;
    void Initialize() override;
    // The backup network is never asked whether it is ready; it tries when asked to show.
    bool IsRewardedAdReady() const override;
    void ShowRewardedAd(Callback<> onCompleted) override;
    void LoadRewardedAd() override;

    void Update() override;
    void OnDestroy() override;

private:
    sdk::IRewardedAdNetwork* Network() const;
    void Subscribe(sdk::IRewardedAdNetwork& network);
    void OnShowComplete(sdk::AdShowResult result);
};
