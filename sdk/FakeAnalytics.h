#pragma once
// Analytics for tests of the game: keeps every event in memory and answers the dependency check
// when the test says so.

#include <optional>
#include <string>
#include <vector>

#include "sdk/IAnalytics.h"

namespace sdk {

class FakeAnalytics final : public IAnalytics {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    void CheckAndFixDependencies(DependencyCompletion onDone) override;
    bool IsReady() const override { return isReady; }
    void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }
    void LogEvent(std::string_view name,
                  const std::vector<AnalyticsParameter>& parameters = {}) override;

    // Answers the pending dependency check.
    void FinishDependencyCheck(DependencyStatus status = DependencyStatus::Available);
    bool IsCheckPending() const { return static_cast<bool>(checkDone); }
    bool IsCollectionEnabled() const { return isCollecting; }

    const std::vector<Event>& Events() const { return events; }
    std::vector<std::string> EventNames() const;
    void Clear() { events.clear(); }

private:
    DependencyCompletion checkDone;
    std::vector<Event> events;
    bool isReady = false;
    bool isCollecting = true;
};

}  // namespace sdk
