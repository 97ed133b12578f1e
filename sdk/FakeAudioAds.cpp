/*
 * Keeps one record per created placement and lets the test play the SDK's part. CreateAudioIconAd
 * has to come first, because the setters and lookups find nothing for an unknown id and then
 * ignore the call or return a default. FinishInitialize, FailInitialize and SetAvailable notify
 * the game through detail::Emit.
 */
#include "sdk/FakeAudioAds.h"

#include "sdk/detail/Emit.h"

namespace sdk {

void FakeAudioAds::SetInitializationListeners(std::function<void()> onFinished,
                                              std::function<void(const std::string&)> onFailed) {
    onInitFinished = std::move(onFinished);
    onInitFailed = std::move(onFailed);
}

void FakeAudioAds::Initialize(std::string_view /*appKey*/) {
    ++initializeCalls;
}

void FakeAudioAds::FinishInitialize() {
    // Set before the notification, so a listener that asks IsInitialized gets true.
    isInitialized = true;
    detail::Emit(onInitFinished);
}

// Leaves isInitialized as it was, so a failure after a success does not undo it.
void FakeAudioAds::FailInitialize(const std::string& error) {
    detail::Emit(onInitFailed, error);
}

void FakeAudioAds::CreateAudioIconAd(std::string_view placementId) {
    createdPlacements.emplace_back(placementId);
    // A repeated id is listed again above, but try_emplace keeps the existing record with its
    // events, size and position.
    placements.try_emplace(std::string(placementId));
}

void FakeAudioAds::LinkIconToRect(std::string_view placementId, AudioIconPosition position,
                                  engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>,
                                  bool) {
    if (auto it = placements.find(placementId); it != placements.end())
        it->second.position = position;
}

void FakeAudioAds::SetIconSize(std::string_view placementId, int size) {
    if (auto it = placements.find(placementId); it != placements.end()) it->second.iconSize = size;
}

void FakeAudioAds::SetPlacementEvents(std::string_view placementId, AudioAdEvents events) {
    if (auto it = placements.find(placementId); it != placements.end())
        it->second.events = std::move(events);
}

bool FakeAudioAds::IsAdAvailable(std::string_view placementId) const {
    auto it = placements.find(placementId);
    return it != placements.end() && it->second.isAvailable;
}

void FakeAudioAds::SetAvailable(std::string_view placementId, bool isAvailable) {
    auto it = placements.find(placementId);
    if (it == placements.end()) return;
    it->second.isAvailable = isAvailable;
    // The new state is stored first, so a handler calling IsAdAvailable sees it.
    detail::Emit(it->second.events.onAvailabilityChanged, isAvailable);
}

const AudioAdEvents* FakeAudioAds::EventsOf(std::string_view placementId) const {
    auto it = placements.find(placementId);
    // Points into the map, whose nodes do not move and are not erased here; a later
    // SetPlacementEvents changes what it shows.
    return it == placements.end() ? nullptr : &it->second.events;
}

AudioIconPosition FakeAudioAds::IconPosition(std::string_view placementId) const {
    auto it = placements.find(placementId);
    return it == placements.end() ? AudioIconPosition::TopCenter : it->second.position;
}

int FakeAudioAds::IconSize(std::string_view placementId) const {
    auto it = placements.find(placementId);
    return it == placements.end() ? 0 : it->second.iconSize;
}

}  // namespace sdk
