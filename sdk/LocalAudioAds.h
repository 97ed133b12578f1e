#pragma once
// The audio-ad SDK on one machine: placements get an ad a while after they are made and after
// each ad ends; an ad plays its clip for its length with the notifications of a real one, and
// holds while the application is paused. While it plays, the placement's icon shows on the
// linked rectangle (a tap on it is the ad's click). Its own log lines follow the SDK log level.

#include <cstdint>
#include <map>
#include <string>

#include "sdk/AudioAdsSettings.h"
#include "sdk/IAudioAds.h"
#include "sdk/detail/Schedule.h"

namespace sdk {

class LocalAudioAds final : public IAudioAds {
public:
    // Icon sizes are the SDK's density-independent units; the canvas has about two a unit at
    // its 1080-wide reference.
    static constexpr float DpToCanvas = 2.0f;

    struct Placement {
        AudioAdEvents events;
        AudioIconPosition position = AudioIconPosition::TopCenter;
        engine::Ref<engine::GameObject> rect;
        engine::Ref<engine::GameObject> canvas;
        // The drawn icon, made under `rect` when the placement is linked.
        engine::Ref<engine::GameObject> icon;
        bool isFlexibleSize = false;
        int iconSize = 0;
        bool isAvailable = false;
        bool isPlaying = false;
        int impressions = 0;
    };

    LocalAudioAds(AudioAdsSettings settings, uint64_t seed);
    // The icons go with the service: their taps call it.
    ~LocalAudioAds() override;

    void SetInitializationListeners(std::function<void()> onFinished,
                                    std::function<void(const std::string&)> onFailed) override;
    void SetLogLevel(LogLevel level) override { logLevel = level; }
    void Initialize(std::string_view appKey) override;
    bool IsInitialized() const override { return isInitialized; }
    void SetPaused(bool isPaused) override;
    void CreateAudioIconAd(std::string_view placementId) override;
    void LinkIconToRect(std::string_view placementId, AudioIconPosition position,
                        engine::Ref<engine::GameObject> rect,
                        engine::Ref<engine::GameObject> canvas, bool isFlexibleSize) override;
    void SetIconSize(std::string_view placementId, int size) override;
    void SetPlacementEvents(std::string_view placementId, AudioAdEvents events) override;
    bool IsAdAvailable(std::string_view placementId) const override;
    void ShowAd(std::string_view placementId) override;
    void Tick(double seconds) override;

    // The placement's icon and state (for the UI that draws the icon); null when unknown.
    const Placement* FindPlacement(std::string_view placementId) const;
    // A tap on the placement's icon.
    void Click(std::string_view placementId);

private:
    Placement* Find(std::string_view placementId);
    void Refill(const std::string& placementId, double after);
    void Play(const std::string& placementId);
    void Note(const std::string& line) const;
    void BuildIcon(const std::string& placementId, Placement& placement);
    void ShowIcon(Placement& placement, bool isPlaying);

    AudioAdsSettings settings;
    detail::Schedule schedule;
    std::map<std::string, Placement, std::less<>> placements;
    std::function<void()> onInitFinished;
    std::function<void(const std::string&)> onInitFailed;
    uint64_t seed;
    uint64_t sessions = 0;
    LogLevel logLevel = LogLevel::Info;
    bool isInitialized = false;
    bool isPaused = false;
};

}  // namespace sdk
