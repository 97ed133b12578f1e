/*
 * Starts the audio ad SDK, ties its icon to the play screen and decides when an ad may be shown.
 * SDK notifications and ShowAd requests both become actions in ExecuteOnMainThread, which Update
 * runs. Start leads to OnInitializationFinished, which makes the placement before linking the icon
 * and subscribing to its events. Those events maintain isFirstTime and lastTimeShowAd, the two
 * values TryShow checks before asking for an ad.
 */
#include "services/OdeeoAds.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "sdk/IAudioAds.h"
#include "sdk/Services.h"
#include "services/AdsSettings.h"

namespace {

// Kept outside the class object, so the handler can be set before the service exists; while it is
// empty, TellAudio does nothing.
std::function<void(bool)> onAdAudio;

sdk::IAudioAds* Sdk() {
    sdk::Services* hub = sdk::Services::Current();
    return hub ? &hub->AudioAds() : nullptr;
}

void TellAudio(bool isPlaying) {
    if (onAdAudio) onAdAudio(isPlaying);
}

}  // namespace

void OdeeoAds::SetOnAdAudio(std::function<void(bool isPlaying)> handler) {
    onAdAudio = std::move(handler);
}

// The key and placement id are read on waking because Start already passes the key to the SDK.
void OdeeoAds::AwakeService() {
    const AdsSettings settings = AdsSettings::Load(SettingsPath);
    APP_KEY = settings.Text("appKey");
    ICON_PLACEMENT_ID = settings.Text("iconPlacementId");
}

double OdeeoAds::Now() const {
    return GetScene().GetClock().Time();
}

void OdeeoAds::Start() {
    // A duplicate leaves before touching the SDK; otherwise it would register its own listeners
    // and start the SDK a second time.
    if (IsDuplicate()) return;
    sdk::IAudioAds* audioAds = Sdk();
    if (!audioAds) return;
    engine::Ref<OdeeoAds> self(this);
    // Listeners are registered ahead of Initialize so that even an immediate answer is heard. They
    // merely queue work, which runs in a later Update.
    audioAds->SetInitializationListeners(
        [self] {
            if (self)
                self.Get()->ExecuteOnMainThread.push_back([self] {
                    if (self) self.Get()->OnInitializationFinished();
                });
        },
        [self](const std::string& error) {
            if (self)
                self.Get()->ExecuteOnMainThread.push_back(
                    [error] { engine::LogError("Initialization Error: " + error); });
        });
    audioAds->SetLogLevel(sdk::IAudioAds::LogLevel::None);
    audioAds->Initialize(APP_KEY);
    // This start time matters from the first shown ad until its close: before that TryShow skips
    // the wait, and the close overwrites the value.
    lastTimeShowAd = Now();
}

void OdeeoAds::OnApplicationPause(bool paused) {
    if (sdk::IAudioAds* audioAds = Sdk()) audioAds->SetPaused(paused);
}

void OdeeoAds::OnInitializationFinished() {
    sdk::IAudioAds* audioAds = Sdk();
    if (!audioAds) return;
    // The start is over, so its listeners are removed.
    audioAds->SetInitializationListeners({}, {});
    audioAds->CreateAudioIconAd(ICON_PLACEMENT_ID);
    // Set before LinkIcon, which returns early as long as no placement exists.
    isPlacementMade = true;
    LinkIcon();
    SubscribePlacement();
}

// The screen and the SDK may be ready in either order. Both paths call LinkIcon, and the one that
// comes second does the linking; a later call with a new rectangle links again.
void OdeeoAds::AttachIcon(engine::GameObject& iconRect, engine::GameObject& iconCanvas) {
    rect = engine::Ref<engine::GameObject>(&iconRect);
    canvas = engine::Ref<engine::GameObject>(&iconCanvas);
    LinkIcon();
}

void OdeeoAds::LinkIcon() {
    sdk::IAudioAds* audioAds = Sdk();
    // Leaving here is normal while the placement or the rectangle is still to come, or when the
    // rectangle no longer exists.
    if (!audioAds || !isPlacementMade || !rect) return;
    audioAds->LinkIconToRect(ICON_PLACEMENT_ID, sdk::AudioIconPosition::TopCenter, rect, canvas,
                             true);
    audioAds->SetIconSize(ICON_PLACEMENT_ID, IconSize);
}

void OdeeoAds::SubscribePlacement() {
    engine::Ref<OdeeoAds> self(this);
    // Each notification runs in the frame step, whichever thread the SDK sends it from.
    auto queued = [self](std::function<void(OdeeoAds&)> action) {
        if (self)
            self.Get()->ExecuteOnMainThread.push_back([self, action = std::move(action)] {
                if (self) action(*self.Get());
            });
    };
    sdk::AudioAdEvents events;
    events.onAvailabilityChanged = [queued](bool isAvailable) {
        queued([isAvailable](OdeeoAds&) {
            engine::LogInfo(std::string("AdOnAvailabilityChanged callback isAvailable: ") +
                            (isAvailable ? "True" : "False"));
        });
    };
    events.onShow = [queued] {
        queued([](OdeeoAds& ads) {
            engine::LogInfo("AdOnShow callback");
            // Cleared when an ad really starts, not when one is asked for, so failed tries leave
            // the next one free of the wait.
            ads.isFirstTime = false;
            TellAudio(true);
        });
    };
    // A failed show is logged and changes neither the waiting time nor the audio state.
    events.onShowFailed = [queued](const std::string& reason, const std::string& description) {
        queued([reason, description](OdeeoAds&) {
            engine::LogInfo("AdOnShowFailed with reason: " + reason +
                            ", and description: " + description);
        });
    };
    events.onClose = [queued](const std::string& reason) {
        queued([reason](OdeeoAds& ads) {
            engine::LogInfo("AdOnClose callback with reason: " + reason);
            // The wait counts from the frame step that handles the close, and the audio handler is
            // then told the ad has ended.
            ads.lastTimeShowAd = ads.Now();
            TellAudio(false);
        });
    };
    events.onClick = [queued] { queued([](OdeeoAds&) { engine::LogInfo("AdOnClick callback"); }); };
    events.onMute = [queued](bool) {
        queued([](OdeeoAds&) { engine::LogInfo("AdOnMute callback"); });
    };
    events.onPause = [queued](const std::string& reason) {
        queued(
            [reason](OdeeoAds&) { engine::LogInfo("AdOnPause callback with reason: " + reason); });
    };
    events.onResume = [queued](const std::string& reason) {
        queued(
            [reason](OdeeoAds&) { engine::LogInfo("AdOnResume callback with reason: " + reason); });
    };
    events.onImpression = [queued](const sdk::AudioAdImpression& data) {
        // The impression is copied into the action, because the reference may be gone when the
        // queue runs.
        queued([data](OdeeoAds&) {
            engine::LogInfo("AdOnImpression callback ->\nSessionID: " + data.sessionId +
                            "\nPlacementType: " + data.placementType +
                            "\nPlacementID: " + data.placementId + "\nCountry: " + data.country +
                            "\nPayableAmount: " + std::to_string(data.payableAmount) +
                            "\nTransactionID: " + data.transactionId +
                            "\nCustomTag: " + data.customTag);
        });
    };
    // Sdk() is used untested here: the one caller, OnInitializationFinished, has just checked it.
    Sdk()->SetPlacementEvents(ICON_PLACEMENT_ID, std::move(events));
}

void OdeeoAds::ShowAd() {
    engine::Ref<OdeeoAds> self(this);
    ExecuteOnMainThread.push_back([self] {
        if (self) self.Get()->TryShow();
    });
}

void OdeeoAds::TryShow() {
    // With adDuration 60 and a close at 100, a try at 159 returns and one at 160 goes on. A
    // refused try is dropped, not postponed.
    if (!isFirstTime && Now() - lastTimeShowAd < adDuration) return;
    sdk::IAudioAds* audioAds = Sdk();
    const bool isAvailable = audioAds && audioAds->IsAdAvailable(ICON_PLACEMENT_ID);
    engine::LogInfo(std::string("Audio ad try") + (isFirstTime ? " (first)" : "") +
                    ": ad available " + (isAvailable ? "yes" : "no"));
    // isAvailable can be true only with a non-null audioAds, so the pointer needs no second test.
    if (isAvailable) audioAds->ShowAd(ICON_PLACEMENT_ID);
}

void OdeeoAds::Update() {
    RunQueued(ExecuteOnMainThread);
}
