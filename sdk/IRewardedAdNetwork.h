#pragma once
// A rewarded-video network (a mediation SDK or a backup network): started once, keeps one ad
// loaded on request, shows it full screen and says whether the reward was earned.
//
//   Initialize(key, done)  done(true) once the SDK is ready, or done(false, error)
//   LoadRewardedAd(unit)   one load at a time; the result comes as onLoaded / onLoadFailed. A
//                          load while an ad is loaded refreshes it
//   ShowRewardedAd(...)    consumes the loaded ad; `done` runs once with how it ended, after
//                          the events of the show. Load the next ad yourself.

#include <functional>
#include <string>
#include <string_view>

#include "sdk/AdShowResult.h"
#include "sdk/RewardedAdEvents.h"
#include "sdk/Service.h"

namespace sdk {

class RewardedAdOverlay;

class IRewardedAdNetwork : public Service {
public:
    using InitCompletion = std::function<void(bool isReady, const std::string& error)>;
    using ShowCompletion = std::function<void(AdShowResult result)>;

    // "max", "ironSource" or "backup".
    virtual const std::string& Key() const = 0;
    // Replaces every notification at once; an empty set unsubscribes.
    virtual void SetEvents(RewardedAdEvents events) = 0;

    // `appKey` is the network's SDK or game key from the game's settings; it is never logged.
    virtual void Initialize(std::string_view appKey, InitCompletion onDone) = 0;
    virtual bool IsInitialized() const = 0;
    // An empty unit id loads the network's default unit.
    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual void ShowRewardedAd(std::string_view placement, ShowCompletion onDone) = 0;

    // The application went to the background or came back.
    virtual void SetPaused(bool isPaused) = 0;
    // Key-value extras of the next loads (a pre-bid response, "amazon_ad_response").
    virtual void SetExtraParameter(std::string_view key, std::string_view value) = 0;
    // SDK metadata ("is_test_suite" = "enable").
    virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
    // The network's own debugging screen (mediation debugger, test suite).
    virtual void ShowTestTools() = 0;

    // The full-screen ad being shown, when the network draws it in the game; else null.
    virtual RewardedAdOverlay* Overlay() { return nullptr; }
};

}  // namespace sdk
