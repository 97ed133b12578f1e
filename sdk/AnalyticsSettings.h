#pragma once
// How the local analytics service behaves.

#include <string>

#include "sdk/DependencyStatus.h"

namespace sdk {

struct AnalyticsSettings {
    // Under the data folder; one {"time", "event", "params"} object a line. Empty: log only.
    std::string fileName = "analytics.jsonl";
    // What the dependency check answers (a failing device can be played through).
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    // How long the dependency check takes, seconds of real time; >= 0.
    double checkSeconds = 0.1;
};

}  // namespace sdk
