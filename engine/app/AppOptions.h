#pragma once
// The command line of the game binary (and of the tools that host the game).

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderDeviceDef.h"

namespace engine {

struct ScreenshotRequest {
    std::string file;
    double atSeconds = 0.0;
};

struct AppOptions {
    std::string dataDir;  // empty: the platform's per-user data folder
    bool isHeadless = false;
    // A window that still steps the virtual 60 Hz clock, so tests can drive it with real window
    // events and get the same frames every run. Headless runs always step it.
    bool isFixedStep = false;
    RenderBackend renderer = RenderBackend::Gpu;  // window only; headless is always Software
    int width = 540;
    int height = 960;
    std::optional<double> seconds;
    std::optional<long> frames;
    std::string scriptFile;
    std::vector<ScreenshotRequest> screenshots;
    std::string dumpStateFile;
    uint64_t seed = 0;
    bool hasSeed = false;
    std::optional<int> level;
    // --now: the local date-time the game's calendar starts at (see WallClock).
    std::optional<std::chrono::system_clock::time_point> startNow;
    bool logToFile = true;
    std::string
        logFileName;  // the log file in the data folder; empty: the log stays on the console
};

struct ParseResult {
    AppOptions options;
    bool ok = true;
    bool wantsHelp = false;
    std::string error;  // plain words, for the console
};

ParseResult ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage(const std::string& program);

}  // namespace engine
