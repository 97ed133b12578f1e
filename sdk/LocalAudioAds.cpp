/*
 * Simulates audio ads on a schedule that Tick advances, with one Placement record per id. A
 * placement can be made only after initialisation has finished; it is then filled, played and
 * filled again, each step a scheduled callback that reports through the placement's events. These
 * callbacks carry the id and look the placement up again when they run. While paused the schedule
 * stands still, so initialisation, fills and shows wait as well.
 */
#include "sdk/LocalAudioAds.h"

#include <cstdio>

#include "engine/log/Log.h"
#include "sdk/detail/Emit.h"

namespace sdk {

using detail::Emit;

LocalAudioAds::LocalAudioAds(AudioAdsSettings s, uint64_t randomSeed)
    : settings(std::move(s)), seed(randomSeed) {}

void LocalAudioAds::Note(const std::string& line) const {
    // LogLevel::None silences only the lines written through here; the warnings in this class go
    // straight to the log.
    if (logLevel != LogLevel::None) engine::LogInfo("Audio ads: " + line);
}

void LocalAudioAds::SetInitializationListeners(std::function<void()> onFinished,
                                               std::function<void(const std::string&)> onFailed) {
    onInitFinished = std::move(onFinished);
    onInitFailed = std::move(onFailed);
}

void LocalAudioAds::Initialize(std::string_view /*appKey*/) {
    // The listeners are read when the wait ends, so ones set after this call but before then are
    // still told.
    schedule.After(settings.initSeconds, [this] {
        if (settings.isInitFailing) {
            Emit(onInitFailed, std::string("initialisation failed (set to fail)"));
            return;
        }
        // Set before the listener runs, so that it can already create placements.
        isInitialized = true;
        Note("initialised");
        Emit(onInitFinished);
    });
}

void LocalAudioAds::SetPaused(bool paused) {
    // Repeating the current state must not send playing placements a second pause or resume.
    if (paused == isPaused) return;
    isPaused = paused;
    for (auto& [id, placement] : placements) {
        if (!placement.isPlaying) continue;
        if (paused)
            Emit(placement.events.onPause, std::string("AppPaused"));
        else
            Emit(placement.events.onResume, std::string("AppResumed"));
    }
}

LocalAudioAds::Placement* LocalAudioAds::Find(std::string_view placementId) {
    auto it = placements.find(placementId);
    return it == placements.end() ? nullptr : &it->second;
}

const LocalAudioAds::Placement* LocalAudioAds::FindPlacement(std::string_view placementId) const {
    auto it = placements.find(placementId);
    return it == placements.end() ? nullptr : &it->second;
}

void LocalAudioAds::CreateAudioIconAd(std::string_view placementId) {
    if (!isInitialized) {
        engine::LogWarning("Audio ads: placement made before initialisation; ignored");
        return;
    }
    std::string id(placementId);
    // A second request for the same id keeps the placement with its events and state, and starts
    // no extra fill.
    if (Find(id)) return;
    placements[id] = Placement{};
    Refill(id, settings.fillSeconds);
}

void LocalAudioAds::LinkIconToRect(std::string_view placementId, AudioIconPosition position,
                                   engine::Ref<engine::GameObject> rect,
                                   engine::Ref<engine::GameObject> canvas, bool isFlexibleSize) {
    if (Placement* p = Find(placementId)) {
        p->position = position;
        p->rect = rect;
        p->canvas = canvas;
        p->isFlexibleSize = isFlexibleSize;
    }
}

void LocalAudioAds::SetIconSize(std::string_view placementId, int size) {
    if (Placement* p = Find(placementId)) p->iconSize = size;
}

void LocalAudioAds::SetPlacementEvents(std::string_view placementId, AudioAdEvents events) {
    // Does nothing for an unknown id, so the events must be set after CreateAudioIconAd has made
    // the placement.
    if (Placement* p = Find(placementId)) p->events = std::move(events);
}

bool LocalAudioAds::IsAdAvailable(std::string_view placementId) const {
    const Placement* p = FindPlacement(placementId);
    return p && p->isAvailable && !p->isPlaying;
}

void LocalAudioAds::Refill(const std::string& placementId, double after) {
    schedule.After(after, [this, placementId] {
        Placement* p = Find(placementId);
        // A fill that finds an ad already waiting is dropped, so listeners hear of availability
        // only when it changes.
        if (!p || p->isAvailable) return;
        p->isAvailable = true;
        Emit(p->events.onAvailabilityChanged, true);
    });
}

void LocalAudioAds::ShowAd(std::string_view placementId) {
    // The id is copied because the caller's string_view may no longer be valid when the callback
    // runs.
    schedule.Next([this, id = std::string(placementId)] { Play(id); });
}

void LocalAudioAds::Play(const std::string& placementId) {
    Placement* p = Find(placementId);
    if (!p) {
        engine::LogWarning("Audio ads: no placement " + placementId + " to show");
        return;
    }
    if (p->isPlaying || !p->isAvailable) {
        // Playing is tested first because isAvailable is false during a show too, and the reason
        // would otherwise read NotAvailable.
        Emit(p->events.onShowFailed, std::string(p->isPlaying ? "AlreadyPlaying" : "NotAvailable"),
             std::string(p->isPlaying ? "an ad is playing" : "no ad is loaded"));
        return;
    }
    // The state changes before any event goes out, so a listener that asks IsAdAvailable already
    // gets false.
    p->isAvailable = false;
    p->isPlaying = true;
    ++p->impressions;
    Emit(p->events.onAvailabilityChanged, false);
    Emit(p->events.onShow);
    char session[32];
    // The seed is padded to 16 hex digits and followed by a count shared by all placements: seed
    // 255 and the first show give "00000000000000ff-1".
    std::snprintf(session, sizeof session, "%016llx-%llu", static_cast<unsigned long long>(seed),
                  static_cast<unsigned long long>(++sessions));
    Emit(p->events.onImpression,
         AudioAdImpression{.sessionId = session,
                           .placementId = placementId,
                           .country = settings.country,
                           .payableAmount = settings.payableAmount,
                           .transactionId = "local-" + std::string(session)});
    Note("playing an audio ad on " + placementId);
    // With adSeconds 10 and fillSeconds 5, an ad started at 0 closes at about 10 and the next is
    // available at about 15. A pause in between moves both times back by its length.
    schedule.After(settings.adSeconds, [this, placementId] {
        Placement* played = Find(placementId);
        if (!played || !played->isPlaying) return;
        played->isPlaying = false;
        Emit(played->events.onClose, std::string("AdCompleted"));
        Refill(placementId, settings.fillSeconds);
    });
}

void LocalAudioAds::Click(std::string_view placementId) {
    if (Placement* p = Find(placementId); p && p->isPlaying) Emit(p->events.onClick);
}

void LocalAudioAds::Tick(double seconds) {
    if (!isPaused) schedule.Advance(seconds);
}

}  // namespace sdk
