#pragma once
// The social SDK: started once, then told that the app was activated (opened) for its install
// and engagement counts.

#include <functional>

#include "sdk/Service.h"

namespace sdk {

class ISocial : public Service {
public:
    virtual bool IsInitialized() const = 0;
    // `onDone(isInitialized)` once; `onVisibilityChanged(isGameShown)` when the SDK's own screens
    // cover the game or leave it.
    virtual void Initialize(std::function<void(bool isInitialized)> onDone,
                            std::function<void(bool isGameShown)> onVisibilityChanged) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace sdk
