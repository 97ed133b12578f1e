/*
 * Stores logged events while collection is on and holds the dependency callback until
 * FinishDependencyCheck answers it.
 */
#include "sdk/FakeAnalytics.h"

#include <utility>

namespace sdk {

void FakeAnalytics::CheckAndFixDependencies(DependencyCompletion onDone) {
    checkDone = std::move(onDone);
}

void FakeAnalytics::LogEvent(std::string_view name,
                             const std::vector<AnalyticsParameter>& parameters) {
    if (isCollecting) events.push_back({std::string(name), parameters});
}

void FakeAnalytics::FinishDependencyCheck(DependencyStatus status) {
    // Once ready, a later failed status does not take it back.
    isReady = isReady || status == DependencyStatus::Available;
    // Emptied before the call, so the callback can start another check without losing it.
    if (DependencyCompletion done = std::exchange(checkDone, {})) done(status);
}

std::vector<std::string> FakeAnalytics::EventNames() const {
    std::vector<std::string> names;
    for (const Event& e : events)
        names.push_back(e.name);
    return names;
}

}  // namespace sdk
