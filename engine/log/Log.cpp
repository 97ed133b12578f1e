/*
 * Formats a message once, then passes it to the console, an open log file and the registered
 * sinks, in that order. One shared state holds the level and the outputs, and the functions in
 * logging change it. LogCapture is itself a sink, so it sees only lines that pass the minimum
 * level.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <fstream>
#include <map>

namespace engine {
namespace {

struct LogState {
    LogLevel minLevel = LogLevel::Info;
    bool console = true;
    std::ofstream file;
    std::map<int, logging::Sink> sinks;
    int nextSinkId = 1;
};

// Never destroyed: checks that run while the process ends (the live scene objects' report)
// still log after every static destructor has run.
LogState& State() {
    static LogState& state = *new LogState;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log(LogLevel level, std::string_view message) {
    LogState& s = State();
    if (level < s.minLevel) return;
    std::string line;
    // 12 covers the longest decoration: "[warning] " takes 10 characters and the newline one more.
    line.reserve(message.size() + 12);
    line.append("[").append(LogLevelName(level)).append("] ").append(message).append("\n");
    if (s.console) {
        std::fputs(line.c_str(), level >= LogLevel::Warning ? stderr : stdout);
    }
    if (s.file.is_open()) {
        s.file << line;
        // Flushing per line keeps the file complete when the process aborts right after logging,
        // as a failed SF_ASSERT does.
        s.file.flush();
    }
    if (!s.sinks.empty()) {
        LogRecord record{level, std::string(message)};
        // Copy so a sink may remove itself while being called.
        auto sinks = s.sinks;
        for (auto& [id, sink] : sinks)
            sink(record);
    }
}

namespace logging {

void SetMinLevel(LogLevel level) {
    State().minLevel = level;
}
void SetConsole(bool enabled) {
    State().console = enabled;
}

bool OpenFile(const std::filesystem::path& path) {
    LogState& s = State();
    // open() fails on a stream that still has a file, so the previous one is closed first.
    s.file.close();
    s.file.open(path, std::ios::app);
    if (!s.file.is_open()) {
        LogWarning("Could not open log file " + path.string());
        return false;
    }
    return true;
}

void CloseFile() {
    State().file.close();
}

int AddSink(Sink sink) {
    LogState& s = State();
    // Ids count up and are not reused, so a stale id cannot remove a later sink. The map is
    // ordered by id, so sinks run in the order they were added.
    int id = s.nextSinkId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void RemoveSink(int id) {
    State().sinks.erase(id);
}

}  // namespace logging

// The sink captures this, so the object must stay at its address and unregister on destruction.
// records is declared before sinkId and therefore exists before the sink can append to it.
LogCapture::LogCapture()
    : sinkId(logging::AddSink([this](const LogRecord& r) { records.push_back(r); })) {}

LogCapture::~LogCapture() {
    logging::RemoveSink(sinkId);
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& r : records)
        if (r.level == level && r.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::ContainsText(std::string_view text) const {
    for (const auto& r : records)
        if (r.message.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (const auto& r : records)
        n += r.level == level ? 1 : 0;
    return n;
}

}  // namespace engine
