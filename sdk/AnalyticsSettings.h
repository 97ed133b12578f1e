#pragma once
// How the local analytics service behaves.

#include <cstddef>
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
    // An http(s) address that takes batches of event lines (POST, JSON Lines); empty: the
    // events stay on this machine.
    std::string collectorUrl;
    // Events sent together; >= 1. A batch goes when it is full or flushSeconds after the last.
    int batchSize = 20;
    double flushSeconds = 10.0;
    // Seconds of real time a batch may take before it counts as failed; > 0.
    double sendTimeoutSeconds = 15.0;
    // Unsent events kept across restarts (<data dir>/analytics-outbox.jsonl); >= 1.
    size_t maxQueuedEvents = 5000;
};

}  // namespace sdk
