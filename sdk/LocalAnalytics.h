#pragma once
// Analytics kept on this machine: each event is appended as one JSON line
// {"time": seconds since start, "event": name, "params": {name: value, ...}} to
// <data dir>/analytics.jsonl, flushed at once, and written to the console log. Names that the
// usual analytics services would reject (empty, over 40 characters, other than letters, digits
// and '_', or not starting with a letter) are warned about once and written anyway.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "sdk/AnalyticsOutbox.h"
#include "sdk/AnalyticsSettings.h"
#include "sdk/IAnalytics.h"
#include "sdk/detail/Schedule.h"

namespace sdk {

class LocalAnalytics final : public IAnalytics {
public:
    // `dataDir` empty: no file. `now` gives the "time" of an event (seconds since start).
    LocalAnalytics(AnalyticsSettings settings, std::filesystem::path dataDir,
                   std::function<double()> now);
    ~LocalAnalytics() override;

    void CheckAndFixDependencies(DependencyCompletion onDone) override;
    bool IsReady() const override { return isReady; }
    void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }
    void LogEvent(std::string_view name,
                  const std::vector<AnalyticsParameter>& parameters = {}) override;
    void Tick(double seconds) override;

    // Every event line also goes to the collector through `outbox` from now on.
    void SetOutbox(std::unique_ptr<AnalyticsOutbox> outbox);
    AnalyticsOutbox* Outbox() const { return outbox.get(); }

    // The events file; empty without a data folder.
    const std::filesystem::path& File() const { return file; }

private:
    void CheckName(const std::string& name);
    void Append(const std::string& line);

    AnalyticsSettings settings;
    std::filesystem::path file;
    std::function<double()> now;
    std::ofstream out;
    std::set<std::string, std::less<>> warnedNames;
    detail::Schedule schedule;
    bool isReady = false;
    bool isCollecting = true;
    bool hasFileFailed = false;
    std::unique_ptr<AnalyticsOutbox> outbox;
};

}  // namespace sdk
