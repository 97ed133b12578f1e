#pragma once
// A rewarded-ad network that runs on this machine: loads answer after the configured latency,
// fill with the configured rate and revenue, and a show puts a real full-screen overlay up (see
// RewardedAdOverlay) that the game draws and the player sits through or closes. Its timers run
// on real time and hold while the application is paused.

#include <map>
#include <memory>
#include <string>

#include "engine/math/Random.h"
#include "sdk/AdNetworkSettings.h"
#include "sdk/IRewardedAdNetwork.h"
#include "sdk/RewardedAdOverlay.h"
#include "sdk/detail/Schedule.h"

namespace sdk {

class LocalRewardedAdNetwork final : public IRewardedAdNetwork {
public:
    LocalRewardedAdNetwork(std::string key, AdNetworkSettings settings);
    ~LocalRewardedAdNetwork() override;

    const std::string& Key() const override { return key; }
    void SetEvents(RewardedAdEvents newEvents) override { events = std::move(newEvents); }
    void Initialize(std::string_view appKey, InitCompletion onDone) override;
    bool IsInitialized() const override { return isInitialized; }
    void LoadRewardedAd(std::string_view adUnitId) override;
    bool IsRewardedAdReady() const override;
    void ShowRewardedAd(std::string_view placement, ShowCompletion onDone) override;
    void SetPaused(bool paused) override { isPaused = paused; }
    void SetExtraParameter(std::string_view key, std::string_view value) override;
    void SetMetaData(std::string_view key, std::string_view value) override;
    void ShowTestTools() override;
    RewardedAdOverlay* Overlay() override { return overlay.get(); }

    void Tick(double seconds) override;

    const AdNetworkSettings& Settings() const { return settings; }
    // Extras and metadata as set, for checks.
    const std::map<std::string, std::string, std::less<>>& ExtraParameters() const {
        return extras;
    }

private:
    enum class LoadState { Empty, Loading, Loaded };

    void AnswerLoad(std::string adUnitId);
    void BeginShow(std::string placement);
    void FailShow(const std::string& error);
    void EndShow();
    std::string Prefix() const;

    std::string key;
    AdNetworkSettings settings;
    RewardedAdEvents events;
    engine::Random random;
    detail::Schedule schedule;
    LoadState loadState = LoadState::Empty;
    AdInfo loadedAd;
    int loadCount = 0;
    int reportedClicks = 0;
    std::unique_ptr<RewardedAdOverlay> overlay;
    ShowCompletion showDone;
    std::map<std::string, std::string, std::less<>> extras;
    bool isInitialized = false;
    bool isInitializing = false;
    bool isShowPending = false;
    bool isRefreshing = false;
    bool isOverlayNew = false;
    bool isPaused = false;
};

}  // namespace sdk
