/*
 * Brings the outside services up in a chain of callbacks and turns their replies into game
 * settings. Social start-up runs at creation. Start then asks for the dependency check, and a good
 * answer leads to remote configuration and messaging. Replies that must wait for a frame step are
 * pushed onto ExecuteOnMainThread, which Update drains; level reports take the same queue.
 * Callbacks that need the manager hold a Ref and test it first, since a reply may come after the
 * object is gone.
 */
#include "services/ServicesManager.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <optional>

#include "core/DateTime.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/storage/Prefs.h"
#include "sdk/IAnalytics.h"
#include "sdk/IAttribution.h"
#include "sdk/IMessaging.h"
#include "sdk/IRemoteConfig.h"
#include "sdk/ISocial.h"
#include "sdk/Services.h"
#include "services/AdsManager.h"
#include "services/CrossAdsManager.h"
#include "services/MainThreadQueue.h"
#include "services/OdeeoAds.h"

namespace {

// Null when no services are installed for the run. Callers ask again inside callbacks and queued
// jobs rather than keep the pointer, because the hub may have changed by then.
sdk::Services* Hub() {
    return sdk::Services::Current();
}

// Writes the form ParseDate reads back, zero-padded to ten characters: 7 May 2024 becomes
// "2024-05-07".
std::string DateText(const DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year(), date.Month(), date.Day());
    return text;
}

// "yyyy-MM-dd" exactly, as a wall-clock midnight.
std::optional<DateTime> ParseDate(std::string_view text) {
    // The length and both dashes are checked first, so the fixed offsets 0, 5 and 8 below stay
    // inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](size_t at, size_t length, int& out) {
        const char* begin = text.data() + at;
        auto [end, error] = std::from_chars(begin, begin + length, out);
        // The end must be reached as well: from_chars stops at the first non-digit without an
        // error, so "5x" would otherwise pass as month 5.
        return error == std::errc() && end == begin + length;
    };
    int year = 0, month = 0, day = 0;
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, day)) return std::nullopt;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is range-checked before it indexes kDays. A minus sign is accepted by from_chars,
    // so the lower bounds also turn away text such as "-1" for a month.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1])
        return std::nullopt;
    // The table allows 29 days in February, and the leap rule settles the rest: 2024-02-29 passes,
    // while 2023-02-29 and 1900-02-29 are refused.
    const bool isLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !isLeap) return std::nullopt;
    return DateTime::FromParts(year, month, day);
}

std::string FetchTimeText(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    // Broken down as UTC, which is what the literal Z at the end of the format claims.
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

}  // namespace

// Runs from Awake, ahead of Start, so the social SDK doesn't wait for the analytics dependency
// check.
void ServicesManager::AwakeService() {
    StartSocial();
}

void ServicesManager::StartSocial() {
    sdk::Services* hub = Hub();
    if (!hub) return;
    sdk::ISocial& social = hub->Social();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Initialize(
        [](bool isInitialized) {
            // This callback captures nothing from the manager, so it still works if the manager
            // has been destroyed. A successful start with no hub left is passed over silently.
            sdk::Services* current = Hub();
            if (isInitialized && current)
                current->Social().ActivateApp();
            else if (!isInitialized)
                engine::LogError("Failed to initialise the social SDK");
        },
        [](bool isGameShown) {
            engine::LogInfo(std::string("Social SDK screen ") +
                            (isGameShown ? "closed; the game is shown" : "covers the game"));
        });
}

void ServicesManager::Start() {
    // A duplicate's object is already marked for destruction in Awake; leaving here keeps it from
    // running the whole start-up a second time.
    if (IsDuplicate()) return;
    sdk::Services* hub = Hub();
    if (!hub) {
        engine::LogWarning("ServicesManager: no outside services in this run; nothing starts");
        return;
    }
    engine::Ref<ServicesManager> self(this);
    hub->Analytics().CheckAndFixDependencies([self](sdk::DependencyStatus status) {
        if (self) self.Get()->OnDependencies(status);
    });
}

// The status is stored before it is judged, so dependencyStatus also tells why nothing started
// after a failure.
void ServicesManager::OnDependencies(sdk::DependencyStatus status) {
    dependencyStatus = status;
    if (status == sdk::DependencyStatus::Available) {
        InitializeServices();
        return;
    }
    engine::LogError(std::string("Analytics: could not resolve all dependencies: ") +
                     sdk::DependencyStatusName(status));
}

void ServicesManager::InitializeServices() {
    engine::LogInfo("Analytics, remote configuration and messaging initialised");
    isFirebaseInitialized = true;
    Hub()->Analytics().SetCollectionEnabled(true);
    StartRemoteConfig();
    StartMessaging();
}

void ServicesManager::StartRemoteConfig() {
    sdk::IRemoteConfig::Values defaults{{std::string(AdInhouseKey), ""},
                                        {std::string(AdTimeoutKey), "15"}};
    engine::Ref<ServicesManager> self(this);
    // The fetch is started from the completion callback, so the defaults are in place before any
    // fetched value can arrive. There is no default here for "audio_ad_duration".
    Hub()->RemoteConfig().SetDefaults(std::move(defaults), [self] {
        if (!self) return;
        engine::LogInfo("RemoteConfig configured and ready!");
        self.Get()->FetchRemoteConfig();
    });
}

void ServicesManager::FetchRemoteConfig() {
    engine::LogInfo("Fetching data...");
    engine::Ref<ServicesManager> self(this);
    Hub()->RemoteConfig().Fetch(0.0, [self](const sdk::TaskResult& task) {
        if (self) self.Get()->OnFetched(task);
    });
}

void ServicesManager::OnFetched(const sdk::TaskResult& task) {
    // These lines only log how the task ended; what happens next depends on the fetch status read
    // below. Canceled and faulted are tested before completed, so a task reporting several states
    // is logged under the first.
    if (task.IsCanceled())
        engine::LogInfo("Fetch canceled.");
    else if (task.IsFaulted())
        engine::LogInfo("Fetch encountered an error.");
    else if (task.IsCompleted())
        engine::LogInfo("Fetch completed successfully!");
    const sdk::FetchInfo info = Hub()->RemoteConfig().Info();
    switch (info.lastFetchStatus) {
        case sdk::FetchInfo::Status::Success: {
            engine::Ref<ServicesManager> self(this);
            // Activation is queued instead of called here, so that the new values reach the ad
            // managers from Update and not from inside the fetch callback.
            ExecuteOnMainThread.push_back([self] {
                if (self) self.Get()->ActivateRemoteConfig();
            });
            break;
        }
        case sdk::FetchInfo::Status::Failure:
            // The throttle end is logged in UTC. A failure for a reason other than these two adds
            // no line of its own.
            if (info.lastFetchFailureReason == sdk::FetchInfo::FailureReason::Throttled)
                engine::LogInfo("Fetch throttled until " + FetchTimeText(info.throttledEndTime));
            else if (info.lastFetchFailureReason == sdk::FetchInfo::FailureReason::Error)
                engine::LogInfo("Fetch failed for unknown reason");
            break;
        case sdk::FetchInfo::Status::Pending:
            engine::LogInfo("Latest Fetch call still pending.");
            break;
        default:
            engine::LogInfo("Default");
    }
}

void ServicesManager::ActivateRemoteConfig() {
    engine::Ref<ServicesManager> self(this);
    // The bool is ignored on purpose of the flow: the listed values are read and applied whatever
    // it says.
    Hub()->RemoteConfig().Activate([self](bool) {
        sdk::Services* hub = Hub();
        if (!self || !hub) return;
        const sdk::IRemoteConfig& config = hub->RemoteConfig();
        engine::LogInfo("Remote data loaded and ready (last fetch time " +
                        FetchTimeText(config.Info().fetchTime) + ").");
        for (const std::string& key : config.Keys()) {
            const sdk::ConfigValue value = config.GetValue(key);
            engine::LogInfo("key: " + key + " - " + value.Text());
            self.Get()->ApplyRemoteValue(key, value);
        }
    });
}

// A value that is not a whole number is said and skipped: that key keeps what it had, and the
// keys after it are still applied.
void ServicesManager::ApplyRemoteValue(std::string_view key, const sdk::ConfigValue& value) {
    // Reads the value as seconds when a branch below asks for it, so the warning appears just for
    // keys that need a number. "90" gives 90.0f; 86401 or a negative number gives nothing. Whole
    // numbers up to 86400 are exact in a float.
    auto seconds = [&]() -> std::optional<float> {
        const std::optional<int64_t> whole = value.AsLong();
        if (whole && *whole >= 0 && *whole <= 24 * 3600) return static_cast<float>(*whole);
        engine::LogWarning("Remote config value " + std::string(key) + " = '" + value.Text() +
                           "' is not a whole number of seconds (0 to 86400); it keeps its value");
        return std::nullopt;
    };
    if (key == AdInhouseKey) {
        // An empty text leaves the cross ads as they are.
        if (value.Text().empty()) return;
        if (CrossAdsManager* crossAds = CrossAdsManager::Instance())
            crossAds->InitCrossAds(value.Text());
    } else if (key == AdTimeoutKey) {
        // The number is checked before Instance() is called, because Instance() may create the
        // manager; a bad value therefore has no such side effect. After shutdown it yields null
        // and the value is dropped.
        if (const std::optional<float> time = seconds())
            if (AdsManager* ads = AdsManager::Instance()) {
                ads->SetAdTimeOut(*time);
                engine::LogInfo("Rewarded ads: the other network reloads after " + value.Text() +
                                " s");
            }
    } else if (key == AudioAdDurationKey) {
        if (const std::optional<float> time = seconds())
            if (OdeeoAds* audioAds = OdeeoAds::Instance()) {
                audioAds->SetAdDuration(*time);
                engine::LogInfo("Audio ads: at least " + value.Text() + " s apart");
            }
    }
}

void ServicesManager::StartMessaging() {
    sdk::IMessaging& messaging = Hub()->Messaging();
    engine::Ref<ServicesManager> self(this);
    // Both handlers are set before subscribing and asking for permission, so a message or token
    // that follows from those calls finds a receiver. The message handler is static and needs no
    // Ref.
    messaging.SetMessageReceived(&ServicesManager::OnMessageReceived);
    messaging.SetTokenReceived([self](const std::string& token) {
        if (self) self.Get()->OnTokenReceived(token);
    });
    messaging.Subscribe(
        topic, [](const sdk::TaskResult& task) { LogTaskCompletion(task, "SubscribeAsync"); });
    engine::LogInfo("Messaging initialised");
    messaging.SetTokenRegistrationOnInitEnabled(false);
    messaging.RequestPermission(
        [](const sdk::TaskResult& task) { LogTaskCompletion(task, "RequestPermissionAsync"); });
}

void ServicesManager::OnMessageReceived(const sdk::PushMessage& message) {
    engine::LogInfo("Received a new message");
    if (message.notification) {
        engine::LogInfo("title: " + message.notification->title);
        engine::LogInfo("body: " + message.notification->body);
        if (message.notification->channelId)
            engine::LogInfo("android channel_id: " + *message.notification->channelId);
    }
    if (!message.from.empty()) engine::LogInfo("from: " + message.from);
    if (!message.link.empty()) engine::LogInfo("link: " + message.link);
    if (!message.data.empty()) {
        engine::LogInfo("data:");
        for (const auto& [key, value] : message.data)
            engine::LogInfo(" " + key + ": " + value);
    }
}

// The token is the push address of this install: it is handed on, never written to the log.
void ServicesManager::OnTokenReceived(const std::string& token) {
    engine::LogInfo("Received Registration Token");
    // The token is copied into the job, since the reference need not outlive this call. The hub is
    // looked up when the job runs, and without one the token is dropped.
    ExecuteOnMainThread.push_back([token] {
        if (sdk::Services* hub = Hub()) hub->Attribution().SetPushToken(token);
    });
}

// False covers three outcomes: canceled, faulted, and a task that has not ended yet, which is not
// logged. For a faulted task the errors it carries are listed one per line, with the messaging
// error name in front where there is one.
bool ServicesManager::LogTaskCompletion(const sdk::TaskResult& task, std::string_view operation) {
    const std::string name(operation);
    if (task.IsCanceled()) {
        engine::LogInfo(name + " canceled.");
        return false;
    }
    if (task.IsFaulted()) {
        engine::LogInfo(name + " encounted an error.");
        for (const sdk::TaskResult::Error& error : task.errors) {
            const std::string prefix =
                error.isMessagingError ? "Error." + error.messagingErrorName + ": " : "";
            engine::LogInfo(prefix + error.message);
        }
        return false;
    }
    if (task.IsCompleted()) {
        engine::LogInfo(name + " completed");
        return true;
    }
    return false;
}

int ServicesManager::GetDaySinceFirstPlay() {
    const DateTime now = DateTime::Now();
    // Rebuilt from the plain ticks so that it compares with the stored date, which ParseDate also
    // builds without zone information.
    const DateTime wallNow = DateTime::FromTicks(now.Ticks());
    const std::string stored = engine::Prefs::GetString(FirstPlayDateKey);
    std::optional<DateTime> first = stored.empty() ? std::nullopt : ParseDate(stored);
    if (!first) {
        if (!stored.empty())
            engine::LogWarning(std::string(FirstPlayDateKey) + " holds '" + stored +
                               "', not a yyyy-MM-dd date; the count starts again today");
        // A missing or unreadable date is replaced by today's, so the next call finds a valid one.
        engine::Prefs::SetString(FirstPlayDateKey, DateText(wallNow));
        return 0;
    }
    // The stored date stands for midnight and the division drops the part day. From 2024-05-07 to
    // 01:00 on 2024-05-09 is 49 hours, which gives day 2.
    return static_cast<int>(wallNow.TicksSince(*first) / DateTime::TicksPerDay);
}

void ServicesManager::TrackLevelCompletion(int levelNumber) {
    engine::Ref<ServicesManager> self(this);
    ExecuteOnMainThread.push_back([self, levelNumber] {
        sdk::Services* hub = Hub();
        if (!self || !hub) return;
        // The day is worked out when the job runs, not when the level ends. With no hub the job
        // has already returned, so the first-play date is not stored either. Level 12 on day 2 is
        // sent as "completed_level_12" with "day_of_play_level_12" = "D2".
        const int day = self.Get()->GetDaySinceFirstPlay();
        const std::string level = std::to_string(levelNumber);
        hub->Analytics().LogEvent("completed_level_" + level,
                                  {{"day_of_play_level_" + level, "D" + std::to_string(day)}});
        engine::LogInfo("Logged: Level " + level + " completed on day " + std::to_string(day));
    });
}

void ServicesManager::Update() {
    RunQueued(ExecuteOnMainThread);
}

void ServicesManager::OnDestroy() {
    // A duplicate must not clear the handlers: they belong to the recorded instance, which would
    // stop hearing messages and tokens.
    if (!IsDuplicate())
        if (sdk::Services* hub = Hub()) {
            hub->Messaging().SetMessageReceived({});
            hub->Messaging().SetTokenReceived({});
        }
    SingletonServices<ServicesManager>::OnDestroy();
}
