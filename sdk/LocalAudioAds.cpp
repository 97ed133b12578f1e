/*
 * Simulates audio ads with timers on one schedule that only Tick advances. Each placement goes
 * round a cycle: Refill makes an ad available, ShowAd queues Play, Play marks it playing and
 * reports the impression, and a timer closes it and starts the next Refill. Initialisation must
 * have finished before a placement is created, and a placement must exist before its icon, size or
 * events are set, since those calls silently ignore unknown ids. Timers and icon taps hold the
 * placement id and look it up again when they run.
 */
#include "sdk/LocalAudioAds.h"

#include <cstdio>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/detail/Emit.h"

namespace sdk {

using detail::Emit;

LocalAudioAds::LocalAudioAds(AudioAdsSettings s, uint64_t randomSeed)
    : settings(std::move(s)), seed(randomSeed) {}

LocalAudioAds::~LocalAudioAds() {
    for (auto& [id, placement] : placements)
        if (engine::GameObject* icon = placement.icon.Get()) icon->GetScene().Destroy(icon);
}

// Info and Debug both print these lines; None silences them but not the direct warnings elsewhere.
void LocalAudioAds::Note(const std::string& line) const {
    if (logLevel != LogLevel::None) engine::LogInfo("Audio ads: " + line);
}

void LocalAudioAds::SetInitializationListeners(std::function<void()> onFinished,
                                               std::function<void(const std::string&)> onFailed) {
    onInitFinished = std::move(onFinished);
    onInitFailed = std::move(onFailed);
}

// The outcome is reported from a later Tick and the listeners are read at that moment, so they may
// still be set after this call.
void LocalAudioAds::Initialize(std::string_view /*appKey*/) {
    schedule.After(settings.initSeconds, [this] {
        if (settings.isInitFailing) {
            Emit(onInitFailed, std::string("initialisation failed (set to fail)"));
            return;
        }
        // Set before the listener runs, so the listener can create placements straight away.
        isInitialized = true;
        Note("initialised");
        Emit(onInitFinished);
    });
}

void LocalAudioAds::SetPaused(bool paused) {
    // Repeating the current state does nothing, so listeners get one pause or resume for each real
    // change.
    if (paused == isPaused) return;
    isPaused = paused;
    for (auto& [id, placement] : placements) {
        if (!placement.isPlaying) continue;
        if (auto* source =
                placement.icon ? placement.icon->GetComponent<engine::AudioSource>() : nullptr)
            paused ? source->Pause() : source->UnPause();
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
    // Creating a placement again keeps its events, icon and running ad, and starts no second fill.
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
        BuildIcon(std::string(placementId), *p);
    }
}

void LocalAudioAds::SetIconSize(std::string_view placementId, int size) {
    Placement* p = Find(placementId);
    if (!p) return;
    // Kept for icons built later as well; one that already exists is resized now.
    p->iconSize = size;
    if (auto* rect = p->icon ? p->icon->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetSizeDelta({size * DpToCanvas, size * DpToCanvas});
}

// The icon sits at the top centre of the rectangle (or where the placement says) and shows only
// while its ad plays.
void LocalAudioAds::BuildIcon(const std::string& placementId, Placement& placement) {
    // The previous icon goes first, so linking again never leaves two. If the rectangle is gone,
    // the placement ends up without an icon, and its ads still run with their notifications.
    if (placement.icon) placement.icon->GetScene().Destroy(placement.icon.Get());
    placement.icon = {};
    engine::GameObject* rect = placement.rect.Get();
    if (!rect) return;
    engine::GameObject* icon = rect->GetScene().CreateObject("AudioAdIcon", rect);
    // The position's number is read as a cell of a 3 by 3 grid, row by row from the top left, so
    // the enum's order must match. For example, 1 gives column 1, row 0 and anchor (0.5, 1.0), the
    // top centre; 5 gives column 2, row 1 and anchor (1.0, 0.5), the middle of the right edge.
    const int column = static_cast<int>(placement.position) % 3;
    const int row = static_cast<int>(placement.position) / 3;
    const engine::Vec2 anchor{column * 0.5f, 1.0f - row * 0.5f};
    // Without a size set, 70 units become 140 on the canvas.
    const float size = (placement.iconSize > 0 ? placement.iconSize : 70) * DpToCanvas;
    // Using the same point as anchor and pivot makes the icon grow inwards from the rectangle's
    // edge or corner instead of straddling it.
    icon->AddComponent<engine::RectTransform>(engine::RectTransformDef{
        .anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .sizeDelta = {size, size}});
    icon->AddComponent<engine::Image>(engine::ImageDef{.sprite = {settings.iconSprite}});
    auto* button = icon->AddComponent<engine::Button>();
    button->OnClick().AddListener([this, placementId] { Click(placementId); });
    icon->AddComponent<engine::AudioSource>();
    icon->SetActive(false);
    placement.icon = engine::Ref<engine::GameObject>(icon);
}

// Only the visible and audible side of an ad: without an icon or a clip the ad still runs, because
// its length comes from a timer and not from the sound.
void LocalAudioAds::ShowIcon(Placement& placement, bool isPlaying) {
    engine::GameObject* icon = placement.icon.Get();
    if (!icon) return;
    icon->SetActive(isPlaying);
    auto* source = icon->GetComponent<engine::AudioSource>();
    if (!source || settings.clip.empty()) return;
    if (!isPlaying) {
        source->Stop();
        return;
    }
    engine::AudioSystem* audio = icon->GetScene().GetSystem<engine::AudioSystem>();
    source->SetClip(audio ? audio->LoadClip(settings.clip)
                          : engine::AudioClip::Load(settings.clip));
    source->Play();
}

void LocalAudioAds::SetPlacementEvents(std::string_view placementId, AudioAdEvents events) {
    if (Placement* p = Find(placementId)) p->events = std::move(events);
}

bool LocalAudioAds::IsAdAvailable(std::string_view placementId) const {
    const Placement* p = FindPlacement(placementId);
    return p && p->isAvailable && !p->isPlaying;
}

void LocalAudioAds::Refill(const std::string& placementId, double after) {
    schedule.After(after, [this, placementId] {
        Placement* p = Find(placementId);
        // Stops a second availability notification if an ad is already waiting.
        if (!p || p->isAvailable) return;
        p->isAvailable = true;
        Emit(p->events.onAvailabilityChanged, true);
    });
}

void LocalAudioAds::ShowAd(std::string_view placementId) {
    // The id is copied because the caller's view may be gone when Play runs. Availability is
    // judged then, not here: of two calls in a row with one ad loaded, the first plays and the
    // second reports AlreadyPlaying.
    schedule.Next([this, id = std::string(placementId)] { Play(id); });
}

void LocalAudioAds::Play(const std::string& placementId) {
    Placement* p = Find(placementId);
    if (!p) {
        engine::LogWarning("Audio ads: no placement " + placementId + " to show");
        return;
    }
    if (p->isPlaying || !p->isAvailable) {
        // An ad that is playing is also no longer available, so isPlaying is tested first to give
        // the more exact reason.
        Emit(p->events.onShowFailed, std::string(p->isPlaying ? "AlreadyPlaying" : "NotAvailable"),
             std::string(p->isPlaying ? "an ad is playing" : "no ad is loaded"));
        return;
    }
    // The state changes before any notification, so a listener that asks IsAdAvailable already
    // gets false.
    p->isAvailable = false;
    p->isPlaying = true;
    ++p->impressions;
    Emit(p->events.onAvailabilityChanged, false);
    Emit(p->events.onShow);
    // The seed as 16 hex digits, then a counter shared by all placements: seed 255 gives
    // "00000000000000ff-1" for the first ad played.
    char session[32];
    std::snprintf(session, sizeof session, "%016llx-%llu", static_cast<unsigned long long>(seed),
                  static_cast<unsigned long long>(++sessions));
    Emit(p->events.onImpression,
         AudioAdImpression{.sessionId = session,
                           .placementId = placementId,
                           .country = settings.country,
                           .payableAmount = settings.payableAmount,
                           .transactionId = "local-" + std::string(session)});
    Note("playing an audio ad on " + placementId);
    ShowIcon(*p, true);
    schedule.After(settings.adSeconds, [this, placementId] {
        Placement* played = Find(placementId);
        if (!played || !played->isPlaying) return;
        // Cleared before onClose, while the refill wait starts only after it, so IsAdAvailable is
        // still false inside that listener.
        played->isPlaying = false;
        ShowIcon(*played, false);
        Emit(played->events.onClose, std::string("AdCompleted"));
        Refill(placementId, settings.fillSeconds);
    });
}

void LocalAudioAds::Click(std::string_view placementId) {
    // Taps count only during an ad; at other times they are dropped.
    if (Placement* p = Find(placementId); p && p->isPlaying) Emit(p->events.onClick);
}

void LocalAudioAds::Tick(double seconds) {
    // Pausing freezes every timer, including initialisation and fills. A 10 second ad paused after
    // 4 has 6 left on return.
    if (!isPaused) schedule.Advance(seconds);
}

}  // namespace sdk
