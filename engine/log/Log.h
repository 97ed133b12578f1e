#pragma once
// Plain-text log lines with a level, written to the console and, when opened, to a log file.
// Sinks let tests capture what was logged. All logging happens on the main thread.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

void Log(LogLevel level, std::string_view message);
inline void LogDebug(std::string_view message) {
    Log(LogLevel::Debug, message);
}
inline void LogInfo(std::string_view message) {
    Log(LogLevel::Info, message);
}
inline void LogWarning(std::string_view message) {
    Log(LogLevel::Warning, message);
}
inline void LogError(std::string_view message) {
    Log(LogLevel::Error, message);
}

struct LogRecord {
    LogLevel level;
    std::string message;
};

namespace logging {
using Sink = std::function<void(const LogRecord&)>;

// Lines below this level are dropped everywhere (console, file and sinks). Default: Info.
void SetMinLevel(LogLevel level);
void SetConsole(bool enabled);
// Appends to the file (e.g. <data>/stickfling.log); returns false and logs when it cannot be
// opened.
bool OpenFile(const std::filesystem::path& path);
void CloseFile();
int AddSink(Sink sink);
void RemoveSink(int id);
}  // namespace logging

// Collects every line logged while it lives; for tests and tools.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& Records() const { return records; }
    // True when some line at `level` contains `text`.
    bool Contains(LogLevel level, std::string_view text) const;
    bool ContainsText(std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear() { records.clear(); }

private:
    std::vector<LogRecord> records;
    int sinkId;
};

}  // namespace engine
