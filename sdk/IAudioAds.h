#pragma once
// The audio-ad SDK: audio advertisements with a small clickable icon, per placement.
//
//   Initialize(key)       then the finished or the failed notification
//   CreateAudioIconAd     a placement; link its icon to a screen rectangle and size it
//   ShowAd                plays the placement's ad when one is available (onShow ... onClose),
//                         else onShowFailed

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "sdk/AudioAdEvents.h"
#include "sdk/AudioIconPosition.h"
#include "sdk/Service.h"

namespace engine {
class GameObject;
}

namespace sdk {

class IAudioAds : public Service {
public:
    enum class LogLevel { None, Info, Debug };

    // Empty functions unsubscribe.
    virtual void SetInitializationListeners(
        std::function<void()> onFinished,
        std::function<void(const std::string& error)> onFailed) = 0;
    virtual void SetLogLevel(LogLevel level) = 0;
    // `appKey` is never logged.
    virtual void Initialize(std::string_view appKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetPaused(bool isPaused) = 0;

    virtual void CreateAudioIconAd(std::string_view placementId) = 0;
    // The icon sits at `position` of `rect` (a UI object on `canvas`); flexible sizing follows
    // the rectangle's size.
    virtual void LinkIconToRect(std::string_view placementId, AudioIconPosition position,
                                engine::Ref<engine::GameObject> rect,
                                engine::Ref<engine::GameObject> canvas, bool isFlexibleSize) = 0;
    // Canvas units.
    virtual void SetIconSize(std::string_view placementId, int size) = 0;
    virtual void SetPlacementEvents(std::string_view placementId, AudioAdEvents events) = 0;
    virtual bool IsAdAvailable(std::string_view placementId) const = 0;
    virtual void ShowAd(std::string_view placementId) = 0;
};

}  // namespace sdk
