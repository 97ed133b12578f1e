#pragma once
// Starts the outside services at launch and keeps them fed. The order:
//
//   created      social SDK: activate the app (after its start when it is not started yet)
//   first frame  analytics dependency check -> Available: analytics ready and collecting,
//                then remote configuration and messaging; anything else: nothing starts
//   remote       defaults -> one fetch (cache age 0) -> activation in the next frame step ->
//                each listed key logged and applied: "ad_timeout" to AdsManager,
//                "audio_ad_duration" to OdeeoAds, "ad_inhouse" to CrossAdsManager
//   messaging    message and token notifications, the topic, no token at start-up, the
//                notification permission; a token goes to attribution in a frame step
//
// A value of the wrong type is logged and its key keeps what it had; the other keys still apply.
// Completed levels are reported with the player's day of play, counted from the first-play date
// stored under "first_play_date" (local date, "yyyy-MM-dd") on the first count.

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "sdk/DependencyStatus.h"
#include "services/SingletonServices.h"

namespace sdk {
class ConfigValue;
struct PushMessage;
struct TaskResult;
}  // namespace sdk

class ServicesManager final : public SingletonServices<ServicesManager> {
public:
    static constexpr const char* ServiceName = "ServicesManager";
    static constexpr std::string_view FirstPlayDateKey = "first_play_date";
    static constexpr std::string_view AdInhouseKey = "ad_inhouse";
    static constexpr std::string_view AdTimeoutKey = "ad_timeout";
    static constexpr std::string_view AudioAdDurationKey = "audio_ad_duration";

    sdk::DependencyStatus dependencyStatus = sdk::DependencyStatus::UnavailableOther;
    bool isFirebaseInitialized = false;
    std::deque<std::function<void()>> ExecuteOnMainThread;
    // The push topic: the app's identifier.
    std::string topic = "com.stickfling.game";

    bool IsFirebaseInitialized() const { return isFirebaseInitialized; }
    // Whole days from the first-play date's midnight to now; 0 on the first call ever.
    int GetDaySinceFirstPlay();
    // Queues "completed_level_N" with "day_of_play_level_N" = "D" + the day of play.
    void TrackLevelCompletion(int levelNumber);
    // Logs how an asynchronous call ended; true when it completed.
    static bool LogTaskCompletion(const sdk::TaskResult& task, std::string_view operation);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void AwakeService() override;

private:
    void StartSocial();
    void OnDependencies(sdk::DependencyStatus status);
    void InitializeServices();
    void StartRemoteConfig();
    void FetchRemoteConfig();
    void OnFetched(const sdk::TaskResult& task);
    void ActivateRemoteConfig();
    void ApplyRemoteValue(std::string_view key, const sdk::ConfigValue& value);
    void StartMessaging();
    static void OnMessageReceived(const sdk::PushMessage& message);
    void OnTokenReceived(const std::string& token);
};
