/*
 * Queues analytics lines in memory, mirrors them to a file and posts them from the front of the
 * queue in batches. Add puts lines in, Tick decides when Send runs, and OnAnswer either shortens
 * the queue or sets a growing wait. At most one request is open at a time, with requestId as the
 * marker. All timing uses a clock that only Tick advances.
 */
#include "sdk/AnalyticsOutbox.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/net/Url.h"

namespace sdk {

AnalyticsOutbox::AnalyticsOutbox(const AnalyticsSettings& s, std::filesystem::path outboxFile,
                                 engine::HttpClient& client)
    : settings(s), file(std::move(outboxFile)), http(client) {
    Load();
}

AnalyticsOutbox::~AnalyticsOutbox() {
    // The request's callback holds this object's pointer, so it must not run after destruction.
    // Lines of a cancelled batch have not been removed from the file and can be sent by the next
    // run.
    if (requestId != 0) http.Cancel(requestId);
}

void AnalyticsOutbox::Load() {
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(std::move(line));
    if (lines.size() > settings.maxQueuedEvents) {
        // Drops from the front, where the oldest lines are: 5003 lines with a limit of 5000 lose
        // the first 3.
        lines.erase(lines.begin(), lines.end() - static_cast<long>(settings.maxQueuedEvents));
        Rewrite();
    }
    if (!lines.empty())
        engine::LogInfo("Analytics: " + std::to_string(lines.size()) +
                        " events from an earlier run wait for the collector");
}

void AnalyticsOutbox::Add(const std::string& line) {
    lines.push_back(line);
    if (lines.size() <= settings.maxQueuedEvents) {
        Append(line);
        return;
    }
    // Dropping the oldest line changes the start of the file, which appending cannot do, so the
    // whole file is rewritten with the new line in it.
    lines.pop_front();
    if (!hasWarnedFull)
        engine::LogWarning("Analytics: the collector has been out of reach for " +
                           std::to_string(settings.maxQueuedEvents) +
                           " events; the oldest are dropped");
    hasWarnedFull = true;
    Rewrite();
}

void AnalyticsOutbox::Tick(double seconds) {
    now += seconds;
    if (requestId != 0 || lines.empty() || now < nextTryAt) return;
    const bool isFull = lines.size() >= static_cast<size_t>(settings.batchSize);
    // A full batch ignores flushSeconds. With 45 lines and a batch size of 20, two batches go as
    // soon as the previous one is answered; the last 5 wait until flushSeconds after the second
    // send.
    if (isFull || now - lastSentAt >= settings.flushSeconds) Send();
}

void AnalyticsOutbox::Send() {
    const size_t count = std::min(lines.size(), static_cast<size_t>(settings.batchSize));
    std::string body;
    for (size_t i = 0; i < count; ++i)
        body += lines[i] + "\n";
    // Set on sending, not on success, so the flush period also counts from a failed try.
    lastSentAt = now;
    requestId = http.Get({.url = settings.collectorUrl,
                          .timeoutSeconds = settings.sendTimeoutSeconds,
                          .maxBytes = 64u << 10,
                          .maxRedirects = 0,
                          .postBody = std::move(body),
                          .contentType = "application/x-ndjson"},
                         [this, count](const engine::HttpResult& r) { OnAnswer(r, count); });
}

void AnalyticsOutbox::OnAnswer(const engine::HttpResult& result, size_t count) {
    // Cleared on success and failure alike; otherwise Tick would never send again.
    requestId = 0;
    if (!result.IsOk() || result.statusCode < 200 || result.statusCode >= 300) {
        ++failures;
        // The exponent is capped at 6: the first failure waits 2 s, the third 8 s, the sixth and
        // later ones 64 s.
        const double wait = std::pow(2.0, std::min(failures, 6));
        nextTryAt = now + wait;
        engine::LogInfo("Analytics: collector " + engine::UrlForLog(settings.collectorUrl) +
                        " did not take " + std::to_string(count) + " events (" +
                        (result.message.empty() ? "status " + std::to_string(result.statusCode)
                                                : result.message) +
                        "); again in " + std::to_string(static_cast<int>(wait)) + " s");
        return;
    }
    failures = 0;
    nextTryAt = now;
    lines.erase(lines.begin(), lines.begin() + static_cast<long>(std::min(count, lines.size())));
    Rewrite();
}

void AnalyticsOutbox::Append(const std::string& line) {
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line << '\n';
    if (!out && !hasWarnedFile) {
        hasWarnedFile = true;
        engine::LogWarning("Analytics could not write " + file.string() +
                           "; unsent events are kept only while the game runs");
    }
}

void AnalyticsOutbox::Rewrite() {
    // The new content goes to a neighbouring file that then replaces the old one, so a stop
    // halfway through writing leaves the old outbox in place. The inner block closes the stream
    // before the rename.
    std::filesystem::path temporary = file;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
        for (const std::string& line : lines)
            out << line << '\n';
        if (!out) return;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
}

}  // namespace sdk
