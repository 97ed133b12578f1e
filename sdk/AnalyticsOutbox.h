#pragma once
// Analytics events on their way to a collector (AnalyticsSettings::collectorUrl): each event
// line is appended to an outbox file in the data folder as it is logged, and the oldest lines
// are POSTed in batches (JSON Lines) from the service's step. A batch leaves the outbox only
// once the collector answered 2xx; a failure waits 2, 4, 8 ... up to 64 s before the next try.
// The outbox is read back at start, so events logged without a network reach the collector
// after a restart. It holds at most maxQueuedEvents lines: beyond, the oldest are dropped and
// said once.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>

#include "engine/net/HttpClient.h"
#include "sdk/AnalyticsSettings.h"

namespace sdk {

class AnalyticsOutbox {
public:
    // `http` must outlive the outbox and be polled.
    AnalyticsOutbox(const AnalyticsSettings& settings, std::filesystem::path file,
                    engine::HttpClient& http);
    ~AnalyticsOutbox();
    AnalyticsOutbox(const AnalyticsOutbox&) = delete;
    AnalyticsOutbox& operator=(const AnalyticsOutbox&) = delete;

    void Add(const std::string& line);
    // Seconds of real time; sends a batch when one is due.
    void Tick(double seconds);

    size_t Pending() const { return lines.size(); }
    bool IsSending() const { return requestId != 0; }

private:
    void Load();
    void Send();
    void OnAnswer(const engine::HttpResult& result, size_t count);
    // Writes the outbox anew (through a temporary file), after lines left or were dropped.
    void Rewrite();
    void Append(const std::string& line);

    AnalyticsSettings settings;
    std::filesystem::path file;
    engine::HttpClient& http;
    std::deque<std::string> lines;
    engine::HttpRequestId requestId = 0;
    double now = 0.0;
    double lastSentAt = 0.0;
    double nextTryAt = 0.0;
    int failures = 0;
    bool hasWarnedFull = false;
    bool hasWarnedFile = false;
};

}  // namespace sdk
