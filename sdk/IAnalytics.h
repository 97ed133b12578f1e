#pragma once
// The analytics service: a dependency check that makes it ready, then named events with
// parameters. Events may be logged before it is ready; the service keeps them.

#include <functional>
#include <string_view>
#include <vector>

#include "sdk/AnalyticsParameter.h"
#include "sdk/DependencyStatus.h"
#include "sdk/Service.h"

namespace sdk {

class IAnalytics : public Service {
public:
    using DependencyCompletion = std::function<void(DependencyStatus status)>;

    // Whether the service can run here; the answer comes later. Available makes it ready: that
    // answer is the notification the game waits for before it sends its queued events.
    virtual void CheckAndFixDependencies(DependencyCompletion onDone) = 0;
    // An Available answer has come.
    virtual bool IsReady() const = 0;
    // On by default; off drops events until it is switched on again.
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void LogEvent(std::string_view name,
                          const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace sdk
