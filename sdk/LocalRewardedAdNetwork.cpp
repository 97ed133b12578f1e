/*
 * Simulates a rewarded-ad network by turning each request into a timed task on the schedule, which
 * Tick advances, so answers arrive in a later step instead of inside the call. A load moves the
 * state from Empty through Loading to Loaded, or back to Empty. A show spends the loaded ad, puts
 * up an overlay and is then followed by Tick until that overlay closes. One random generator,
 * seeded from the settings, decides fills, revenue and display failures, so adding or removing a
 * draw shifts all later outcomes.
 */
#include "sdk/LocalRewardedAdNetwork.h"

#include <utility>

#include "engine/log/Log.h"
#include "sdk/detail/Emit.h"
#include "sdk/detail/Format.h"

namespace sdk {

using detail::Emit;
using detail::Money;
using detail::Number;

// The generator is seeded from the settings member, not from the moved-from parameter. This relies
// on settings being declared before random in the class.
LocalRewardedAdNetwork::LocalRewardedAdNetwork(std::string networkKey, AdNetworkSettings s)
    : key(std::move(networkKey)), settings(std::move(s)), random(settings.seed) {}

LocalRewardedAdNetwork::~LocalRewardedAdNetwork() = default;

std::string LocalRewardedAdNetwork::Prefix() const {
    return "Local ad network " + key + ": ";
}

// A repeated call starts no second timer. It is answered in a later step with the state found
// then, so it reports success if the first start has finished by that time. After a failure both
// flags are false, and a new call tries again.
void LocalRewardedAdNetwork::Initialize(std::string_view appKey, InitCompletion onDone) {
    if (isInitialized || isInitializing) {
        schedule.Next([this, onDone] {
            if (onDone) onDone(isInitialized, isInitialized ? "" : "already initialising");
        });
        return;
    }
    if (appKey.empty()) engine::LogWarning(Prefix() + "started without an app key");
    isInitializing = true;
    schedule.After(settings.initSeconds, [this, onDone] {
        isInitializing = false;
        if (settings.isInitFailing) {
            engine::LogError(Prefix() + "initialisation failed (set to fail)");
            if (onDone) onDone(false, "initialisation failed");
            return;
        }
        isInitialized = true;
        engine::LogInfo(Prefix() + "initialised");
        if (onDone) onDone(true, "");
    });
}

void LocalRewardedAdNetwork::LoadRewardedAd(std::string_view adUnitId) {
    if (!isInitialized) {
        schedule.Next([this] { Emit(events.onLoadFailed, std::string("not initialised")); });
        return;
    }
    // One load at a time. A load while an ad is loaded refreshes it (an old ad may have lost its
    // value): the loaded one stays ready until a new one replaces it.
    if (loadState == LoadState::Loading || isRefreshing) return;
    if (loadState == LoadState::Loaded)
        isRefreshing = true;
    else
        loadState = LoadState::Loading;
    // The view may not outlive this call, so the unit is copied into a string for the delayed
    // answer.
    std::string unit(adUnitId.empty() ? settings.adUnitId : adUnitId);
    schedule.After(settings.loadSeconds, [this, unit] { AnswerLoad(unit); });
}

void LocalRewardedAdNetwork::AnswerLoad(std::string adUnitId) {
    isRefreshing = false;
    ++loadCount;
    std::string error;
    if (loadCount <= settings.failFirstLoads)
        error = "Network error";
    else if (random.Value() >= settings.fillRate)
        error = "No fill";
    if (!error.empty()) {
        // A failed refresh leaves the state alone, so the ad loaded earlier can still be shown.
        if (loadState == LoadState::Loading) loadState = LoadState::Empty;
        engine::LogInfo(Prefix() + "load failed: " + error);
        Emit(events.onLoadFailed, error);
        return;
    }
    // The draw picks a point between the two revenue bounds: 0.008 and 0.030 with a draw of 0.5
    // give 0.019.
    loadedAd = AdInfo{.networkKey = key,
                      .networkName = settings.networkName,
                      .adUnitId = std::move(adUnitId),
                      .revenue = settings.revenueMin +
                                 (settings.revenueMax - settings.revenueMin) * random.Value()};
    loadState = LoadState::Loaded;
    engine::LogInfo(Prefix() + "rewarded ad loaded, " + Money(loadedAd.revenue) + " USD");
    Emit(events.onLoaded, loadedAd);
    Emit(events.onAvailabilityChanged, true);
}

// A new ad can finish loading while another is on screen; it counts as ready only once that show
// has ended.
bool LocalRewardedAdNetwork::IsRewardedAdReady() const {
    return loadState == LoadState::Loaded && !overlay && !isShowPending;
}

void LocalRewardedAdNetwork::ShowRewardedAd(std::string_view placement, ShowCompletion onDone) {
    if (overlay || isShowPending) {
        // The refused caller gets its own completion here. showDone belongs to the show in
        // progress and must not be overwritten.
        schedule.Next([this, onDone] {
            Emit(events.onDisplayFailed, std::string("an ad is already showing"));
            if (onDone) onDone(AdShowResult::Failed);
        });
        return;
    }
    showDone = std::move(onDone);
    isShowPending = true;
    schedule.Next([this, p = std::string(placement)] { BeginShow(p); });
}

void LocalRewardedAdNetwork::BeginShow(std::string placement) {
    isShowPending = false;
    if (loadState != LoadState::Loaded) return FailShow("no ad loaded");
    // The ad is spent before the display draw, so a failed display uses it up too and a new load
    // is needed.
    loadState = LoadState::Empty;
    Emit(events.onAvailabilityChanged, false);
    if (settings.showFailRate > 0.0 && random.Value() < settings.showFailRate)
        return FailShow("the ad could not be displayed");
    AdInfo shown = loadedAd;
    shown.placement = std::move(placement);
    reportedClicks = 0;
    // This runs inside the schedule step of Tick, which goes on to the overlay in the same call.
    // The flag keeps that step's time off the countdown.
    isOverlayNew = true;
    overlay =
        std::make_unique<RewardedAdOverlay>(shown, settings.adSeconds, settings.closeAfterSeconds);
    engine::LogInfo(Prefix() + "showing a rewarded ad of " + Number(settings.adSeconds) + " s");
    Emit(events.onDisplayed, shown);
    Emit(events.onRevenuePaid, shown);
}

void LocalRewardedAdNetwork::FailShow(const std::string& error) {
    engine::LogWarning(Prefix() + "show failed: " + error);
    Emit(events.onDisplayFailed, error);
    // showDone is emptied before the call, so a completion that starts another show can store its
    // own without losing it.
    if (ShowCompletion done = std::exchange(showDone, {})) done(AdShowResult::Failed);
}

void LocalRewardedAdNetwork::EndShow() {
    // Taking the overlay out first lets handlers see the show as over and start the next one,
    // while the local pointer keeps the ad's data alive for onHidden.
    std::unique_ptr<RewardedAdOverlay> ended = std::move(overlay);
    AdShowResult result =
        ended->IsRewardEarned() ? AdShowResult::Rewarded : AdShowResult::ClosedEarly;
    engine::LogInfo(Prefix() + "rewarded ad closed, " + AdShowResultName(result));
    Emit(events.onHidden, ended->Ad());
    if (ShowCompletion done = std::exchange(showDone, {})) done(result);
}

void LocalRewardedAdNetwork::SetExtraParameter(std::string_view name, std::string_view value) {
    extras[std::string(name)] = std::string(value);
}

void LocalRewardedAdNetwork::SetMetaData(std::string_view name, std::string_view value) {
    // Metadata shares the map with the extra parameters; the prefix separates equal names.
    extras["meta:" + std::string(name)] = std::string(value);
}

void LocalRewardedAdNetwork::ShowTestTools() {
    engine::LogInfo(Prefix() + "test tools: fill " + Number(settings.fillRate) + ", load " +
                    Number(settings.loadSeconds) + " s, revenue " + Money(settings.revenueMin) +
                    ".." + Money(settings.revenueMax) + " USD");
}

void LocalRewardedAdNetwork::Tick(double seconds) {
    if (isPaused) return;
    schedule.Advance(seconds);
    if (!overlay) return;
    // Taps are counted between steps and reported here one by one, before a close is handled, so
    // clicks precede onHidden.
    for (; reportedClicks < overlay->ClickCount(); ++reportedClicks)
        Emit(events.onClicked, overlay->Ad());
    // The countdown starts with the frame after the one that put the ad up.
    bool isNew = std::exchange(isOverlayNew, false);
    if (!isNew && overlay->Advance(seconds)) {
        Emit(events.onRewardReceived, overlay->Ad());
        if (settings.isClosedAtEnd) overlay->Close();
    }
    if (overlay->IsClosed()) EndShow();
}

}  // namespace sdk
