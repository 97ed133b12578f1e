#pragma once
// The one facade through which level play and the screens reach the outside services: rewarded
// video (through AdsManager), parameterless analytics events, the cross-promotion frame and the
// outside links. It holds no game state.
//
// Analytics events wait in a queue until the analytics service is ready and are then delivered
// in the frame step, oldest first. When the scene runs without the Services hub (level-play tests
// build the game scene alone) a local stand-in serves instead: events go straight to
// <data dir>/analytics.jsonl and rewarded videos are granted at once while
// isLocalRewardGrantedAtOnce is set.

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/Callback.h"
#include "services/SingletonServices.h"

namespace engine {
class RectTransform;
}

class Bridge final : public SingletonServices<Bridge> {
public:
    static constexpr const char* ServiceName = "Bridge";
    static constexpr bool isQuitLookupAnError = true;

    static constexpr const char* StorePageAddress =
        "https://play.google.com/store/apps/details?id=com.stickfling.game";
    static constexpr const char* PrivacyPolicyAddress = "https://stickfling.example.com/privacy";
    static constexpr const char* TermsOfServiceAddress = "https://stickfling.example.com/terms";

    // Where the stand-in writes analytics.jsonl; empty (the default) keeps events in the log.
    static void SetDataDir(std::filesystem::path dir);
    // Sets or clears the quitting flag of the running scene (tools that end a run by hand).
    static void SetApplicationQuitting(bool quitting);
    // Who takes the level-order test case (the level flow controller); installed by the
    // composition root, since the services do not see level play.
    static void SetTestCaseHandler(std::function<void(const std::string&)> handler);

    // Stand-in without the Services hub only: true grants every rewarded video as soon as it is
    // asked for; false behaves like a network with no ad to show.
    bool isLocalRewardGrantedAtOnce = true;

    // Deferred analytics actions, oldest first.
    std::deque<std::function<void()>> LogEventFirebaseOnMainThread;

    // `onCompleted` runs at most once, in a frame step, and only when a network grants the reward;
    // always after the ad has closed, so whatever it shows or changes is seen.
    void ShowRewardedAd(Callback<> onCompleted);
    // The first mediation network has an ad loaded, else the second's answer; never the backup.
    bool IsRewardedAdReady() const;
    void SendEventToFirebase(std::string_view eventName);
    void SendEventLoadLevel(int lv);
    // Sent when the loaded level is the player's progress level; does nothing.
    void SendEventLoadLevelAdjust(int lv);
    void SendEventShowHint(int lv);
    void SendEventUnlockLevelByAd(int lv);
    // ServicesManager has started analytics (always, without the Services hub).
    bool IsFirebaseReady() const;
    void ShowCrossAds(engine::RectTransform& container, float scale, float delayShow);
    void HideCrossAds(engine::RectTransform* container);
    void OpenRate();
    // A promoted game's page (cross promotion); only http and https addresses open.
    void OpenLink(std::string_view url);
    void PrivacyPolicy();
    void TermsOfService();
    void SetTestCaseID(const std::string& id);

    // "07" for 7, "10" for 10: level numbers in event names have at least two digits.
    static std::string LevelNumber(int lv);

    void Update() override;

private:
    void DeliverQueuedEvents();
};
