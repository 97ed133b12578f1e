// Peak resident memory of the game playing its first ten levels in a GPU window (each level's
// stored swipes, then the win screen's Next), against a bare SDL window with an OpenGL renderer
// showing a few cleared frames: what the game adds on top of the window system and the driver.
// Prints the peak after each level, so growth from level to level shows, then the game's peak
// over the bare window's as the ratio. Needs a display with OpenGL (a desktop, or Xvfb with Mesa).
//
// Usage: bench_memory_window [WxH] (default 1080x2340)

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/storage/SettingsStore.h"
#include "tools/levels/CommandArgs.h"
#include "tools/levels/PlayThroughScript.h"

namespace {

constexpr int kLevels = 10;

// VmHWM and VmRSS of this process, kilobytes.
struct Resident {
    long peak = 0;
    long now = 0;
    engine::RenderStats stats;  // the window's, when read in the game
};

double Mib(size_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

Resident ReadResident() {
    Resident r;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) r.peak = std::stol(line.substr(6));
        if (line.rfind("VmRSS:", 0) == 0) r.now = std::stol(line.substr(6));
    }
    return r;
}

// In a child process, so that the game's own memory is not in it: the peak of a bare window.
long BareWindowPeak(ScreenSize size) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return 0;
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        long peak = 0;
        if (SDL_Init(SDL_INIT_VIDEO) == 0) {
            SDL_Window* window =
                SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                 size.height, SDL_WINDOW_OPENGL);
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
            SDL_Renderer* renderer =
                window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
            for (int i = 0; renderer && i < 60; ++i) {
                SDL_SetRenderDrawColor(renderer, 40, 60, 90, 255);
                SDL_RenderClear(renderer);
                SDL_RenderPresent(renderer);
            }
            if (renderer) peak = ReadResident().peak;
            if (renderer) SDL_DestroyRenderer(renderer);
            if (window) SDL_DestroyWindow(window);
            SDL_Quit();
        }
        ssize_t written = write(pipeEnds[1], &peak, sizeof peak);
        _exit(written == sizeof peak ? 0 : 1);
    }
    close(pipeEnds[1]);
    long peak = 0;
    if (child < 0 || read(pipeEnds[0], &peak, sizeof peak) != sizeof peak) peak = 0;
    close(pipeEnds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return peak;
}

}  // namespace

int main(int argc, char** argv) {
    engine::logging::SetMinLevel(engine::LogLevel::Warning);
    ScreenSize size{1080, 2340};
    if (argc > 1) {
        std::optional<ScreenSize> parsed = CommandArgs::ParseSize(argv[1]);
        if (!parsed) {
            std::fprintf(stderr, "usage: bench_memory_window [WxH]\n");
            return 2;
        }
        size = *parsed;
    }
    const long bare = BareWindowPeak(size);
    if (bare <= 0) {
        std::fprintf(stderr, "bench_memory_window: no OpenGL window (needs a display)\n");
        return 1;
    }

    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("bench_memory_window_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::path scriptFile = dir / "ten-levels.jsonl";
    std::ofstream(scriptFile) << PlayThroughScript(kLevels);

    engine::AppOptions options;
    options.dataDir = dir.string();
    options.width = size.width;
    options.height = size.height;
    options.renderer = engine::RenderBackend::Gpu;
    options.isFixedStep = true;  // as fast as it draws; the game's own clock
    options.scriptFile = scriptFile.string();
    options.frames = 60L * 60 * 4;
    options.logToFile = false;
    options.hasSeed = true;

    // Each level's peak is read when the next one is placed; a window's run goes on after its
    // script, so the run ends once the level after the tenth is placed.
    std::vector<Resident> perLevel;
    std::string placed;
    bool isGpu = false;
    engine::GameHooks hooks = Game::Hooks();
    const engine::GameHooks game = hooks;
    hooks.start = [&](engine::App& app) {
        if (game.start) game.start(app);
        isGpu = app.Device().IsGpu();
        app.AddDrawPass([&](engine::RenderDevice&) {
            std::string level = Game::LoadedLevelAsset();
            if (level == placed || level.empty()) return;
            if (!placed.empty()) {
                perLevel.push_back(ReadResident());
                perLevel.back().stats = app.Device().Stats();
            }
            placed = level;
            if (perLevel.size() == kLevels) app.RequestQuit();
        });
    };
    engine::RenderStats stats;
    {
        engine::App app(options);
        app.Run(hooks);
        stats = app.Device().Stats();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (!isGpu) {
        std::fprintf(stderr,
                     "bench_memory_window: no accelerated OpenGL window (needs a display)\n");
        return 1;
    }
    if (perLevel.size() < kLevels) {
        std::fprintf(stderr, "bench_memory_window: only %zu levels were played\n", perLevel.size());
        return 1;
    }

    std::printf("screen: %s\n", size.Name().c_str());
    std::printf("bare_sdl_gl_window_peak_mib: %.1f\n", bare / 1024.0);
    for (size_t i = 0; i < perLevel.size(); ++i)
        std::printf(
            "after_level_%zu: peak %.1f MiB, resident %.1f MiB; textures: sprites %.1f "
            "MiB (last frame %.1f MiB), text %.1f MiB\n",
            i + 1, perLevel[i].peak / 1024.0, perLevel[i].now / 1024.0,
            Mib(perLevel[i].stats.spriteCacheBytes), Mib(perLevel[i].stats.spriteFrameBytes),
            Mib(perLevel[i].stats.textCacheBytes));
    std::printf(
        "frames: %lld drawn of %lld, %lld SVG rasters, %lld sprite textures evicted, "
        "%.1f MiB of sprite textures at the end\n",
        static_cast<long long>(stats.frames - stats.unchangedFrames),
        static_cast<long long>(stats.frames), static_cast<long long>(stats.svgRasterisations),
        static_cast<long long>(stats.spriteCacheEvictions), Mib(stats.spriteCacheBytes));
    const long peak = perLevel.empty() ? 0 : perLevel.back().peak;
    std::printf("peak_mib: %.1f\n", peak / 1024.0);
    std::printf("ratio: %.3f\n", static_cast<double>(peak) / static_cast<double>(bare));
    return 0;
}
