// The web build's start against the native game's: the median time from opening the page to
// level 1 playable in headless Chromium (web/test/bench.mjs, which also prints the compressed
// download), over the median time from starting the native binary headless on an empty data
// folder to level 1 loaded. Needs a web build (scripts/web.sh build) and Chromium; without them
// it prints the native figure alone.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 3;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Wall milliseconds of the native game from exec to the end of a run that stops once level 1 is
// loaded (a first launch plays it straight away).
double NativeStartMs(const fs::path& game, const fs::path& work) {
    fs::remove_all(work);
    fs::create_directories(work);
    std::ofstream(work / "start.jsonl") << "{\"until\": \"level loaded\", \"timeout\": 60}\n";
    std::string command = "'" + game.string() + "' --headless --data-dir '" +
                          (work / "data").string() + "' --script '" +
                          (work / "start.jsonl").string() + "' >/dev/null 2>&1";
    auto started = std::chrono::steady_clock::now();
    int status = std::system(command.c_str());
    auto ended = std::chrono::steady_clock::now();
    if (status != 0) return -1.0;
    return std::chrono::duration<double, std::milli>(ended - started).count();
}

}  // namespace

int main() {
    const fs::path source = SF_SOURCE_DIR;
    const fs::path game = fs::path(SF_BINARY_DIR) / "app" / "stickfling";
    const fs::path work = fs::temp_directory_path() / ("bench_web-" + std::to_string(getpid()));

    std::vector<double> native;
    for (int i = 0; i < kRuns; ++i) {
        double ms = NativeStartMs(game, work);
        if (ms < 0) {
            std::printf("native start failed (%s)\n", game.c_str());
            fs::remove_all(work);
            return 1;
        }
        native.push_back(ms);
    }
    fs::remove_all(work);
    double nativeMs = Median(native);
    std::printf("native_start_ms: %.0f (headless, median of %d)\n", nativeMs, kRuns);

    std::string command =
        "bash '" + (source / "scripts/web/browser-test.sh").string() + "' bench.mjs 2>&1";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return 1;
    std::array<char, 512> line{};
    double webMs = -1.0;
    while (std::fgets(line.data(), line.size(), out)) {
        std::fputs(line.data(), stdout);
        std::string text = line.data();
        if (text.starts_with("web_start_ms: ")) webMs = std::atof(text.c_str() + 14);
    }
    int status = pclose(out);
    if (webMs <= 0) {
        std::printf("no web figure (exit %d): build it with scripts/web.sh build\n",
                    WEXITSTATUS(status));
        return 0;
    }
    std::printf("ratio: %.2f\n", webMs / nativeMs);
    return 0;
}
