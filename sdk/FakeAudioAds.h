/*
 * Backs the audio-ad interface with plain records. Calls made by the game land in lists, counters
 * and the placements map, while the test's own calls produce the answers that a real SDK would
 * give by itself. Per-placement state lives in one map keyed by id, so a placement must be created
 * before its events, icon or availability can be set.
 */
#pragma once
// The audio-ad SDK for tests of the game: records the calls; the test answers the start, sets
// availability and sends any placement notification through EventsOf.

#include <map>
#include <string>
#include <vector>

#include "sdk/IAudioAds.h"

namespace sdk {

class FakeAudioAds final : public IAudioAds {
public:
    void SetInitializationListeners(std::function<void()> onFinished,
                                    std::function<void(const std::string&)> onFailed) override;
    void SetLogLevel(LogLevel level) override { logLevel = level; }
    void Initialize(std::string_view appKey) override;
    bool IsInitialized() const override { return isInitialized; }
    // Kept as a sequence, so pauses and resumes can be checked in order.
    void SetPaused(bool isPaused) override { pausedStates.push_back(isPaused); }
    void CreateAudioIconAd(std::string_view placementId) override;
    void LinkIconToRect(std::string_view placementId, AudioIconPosition position,
                        engine::Ref<engine::GameObject> rect,
                        engine::Ref<engine::GameObject> canvas, bool isFlexibleSize) override;
    void SetIconSize(std::string_view placementId, int size) override;
    void SetPlacementEvents(std::string_view placementId, AudioAdEvents events) override;
    bool IsAdAvailable(std::string_view placementId) const override;
    // Records the id even if the placement is unknown or has no ad, and sends no onShow or
    // onShowFailed; the test does that through EventsOf.
    void ShowAd(std::string_view placementId) override {
        shownPlacements.emplace_back(placementId);
    }

    void FinishInitialize();
    void FailInitialize(const std::string& error);
    void SetAvailable(std::string_view placementId, bool isAvailable);
    // The notifications the game subscribed for the placement; null when none.
    const AudioAdEvents* EventsOf(std::string_view placementId) const;

    int InitializeCalls() const { return initializeCalls; }
    LogLevel GetLogLevel() const { return logLevel; }
    const std::vector<std::string>& CreatedPlacements() const { return createdPlacements; }
    const std::vector<std::string>& ShownPlacements() const { return shownPlacements; }
    const std::vector<bool>& PausedStates() const { return pausedStates; }
    AudioIconPosition IconPosition(std::string_view placementId) const;
    int IconSize(std::string_view placementId) const;
    // One of the two is enough; passing empty functions for both makes this false.
    bool HasInitializationListeners() const { return onInitFinished || onInitFailed; }

private:
    struct Placement {
        AudioAdEvents events;
        // The same value IconPosition gives for an unknown id, so the two cases look alike.
        AudioIconPosition position = AudioIconPosition::TopCenter;
        int iconSize = 0;
        bool isAvailable = false;
    };

    std::function<void()> onInitFinished;
    std::function<void(const std::string&)> onInitFailed;
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, Placement, std::less<>> placements;
    // In call order, duplicates included.
    std::vector<std::string> createdPlacements;
    std::vector<std::string> shownPlacements;
    std::vector<bool> pausedStates;
    LogLevel logLevel = LogLevel::Info;
    int initializeCalls = 0;
    bool isInitialized = false;
};

}  // namespace sdk
