#pragma once
// Notifications of one audio-ad placement. Reasons are the SDK's names ("NotAvailable",
// "AdCompleted", "UserClose", "AppPaused", ...). Any may be empty.

#include <functional>
#include <string>

#include "sdk/AudioAdImpression.h"

namespace sdk {

struct AudioAdEvents {
    std::function<void(bool isAvailable)> onAvailabilityChanged;
    std::function<void()> onShow;
    std::function<void(const std::string& reason, const std::string& description)> onShowFailed;
    std::function<void(const std::string& reason)> onClose;
    std::function<void()> onClick;
    std::function<void(const std::string& reason)> onPause;
    std::function<void(const std::string& reason)> onResume;
    std::function<void(bool isMuted)> onMute;
    std::function<void(const AudioAdImpression&)> onImpression;
};

}  // namespace sdk
