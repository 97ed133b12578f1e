// A window drawing levels 40 and the bonus level at 540x960 and 1080x2340 as they play their
// stored solutions: the frames' draw lists (world and UI) are recorded from the game, then shown
// through the GPU backend, through bare SDL_Renderer calls of the same frames (every texture and
// triangle made beforehand, one SDL_RenderGeometry an item: the limit of drawing through SDL),
// and, for scale, through a software window. Then the real game sits on its main menu in a GPU
// window for 10 s (in a fresh process), and the share of a core it takes is measured.
//
// Figures are CPU time of the main thread (the clock the GPU backend's cost shows on; wall time
// is printed beside it), the best of a few passes, as other programs share the machine. The ratio
// is the GPU backend's main-thread CPU over the bare calls'. Needs a display with OpenGL (a
// desktop, or Xvfb with Mesa).

#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "engine/app/App.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/detail/DrawRecording.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/WorldRenderSystem.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/UISystem.h"
#include "tools/levels/LevelHost.h"
#include "tools/levels/LevelRef.h"
#include "tools/levels/SolutionScript.h"

using namespace engine;

namespace {

constexpr int kFrames = 240;  // four seconds of play
constexpr int kPasses = 3;
constexpr Color kSky{0.55f, 0.8f, 0.95f, 1};
constexpr double kMenuSettle = 4.0;  // the loading screen has faded out over the menu
constexpr double kMenuIdle = 10.0;

struct Frame {
    DrawList world;
    CameraView camera;
    DrawList ui;
};

double ClockSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::vector<Frame> Record(const LevelRef& level, ScreenSize size) {
    std::vector<Frame> frames;
    LevelHost host(level, size);
    if (!host.IsReady()) return frames;
    std::string error;
    std::optional<std::string> text = Assets::ReadText(level.AssetPath());
    std::optional<SolutionScript> solution =
        text ? SolutionScript::FromLevelText(*text, false, error) : std::nullopt;
    if (solution) host.Play(solution->ScriptLines());
    Vec2 screen{static_cast<float>(size.width), static_cast<float>(size.height)};
    for (int i = 0; i < kFrames; ++i) {
        host.Frame();
        Frame& f = frames.emplace_back();
        WorldRenderSystem& world = WorldRenderSystem::Of(host.GetScene());
        world.Collect(f.world);
        f.camera = world.MainView(screen);
        if (UISystem* ui = host.GetScene().GetSystem<UISystem>()) f.ui = ui->Draws();
    }
    return frames;
}

struct Timing {
    double wallMs = 1e30;
    double cpuMs = 1e30;
};

// The best pass of `pass`, which draws `frames` frames, per frame.
Timing Best(int passes, size_t frames, const std::function<void()>& pass) {
    Timing best;
    const double n = static_cast<double>(frames);
    for (int i = 0; i < passes; ++i) {
        auto start = std::chrono::steady_clock::now();
        double cpu = ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
        pass();
        double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best.cpuMs = std::min(best.cpuMs, (ClockSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu) * 1e3 / n);
        best.wallMs = std::min(best.wallMs, wall * 1e3 / n);
    }
    return best;
}

void ShowAll(RenderDevice& device, const std::vector<Frame>& frames) {
    for (const Frame& f : frames) {
        device.BeginFrame(kSky);
        device.Draw(f.world, f.camera);
        device.Draw(f.ui);
        device.EndFrame();
    }
}

struct MenuIdle {
    double mainThreadShare = 0;
    double processShare = 0;
    RenderStats stats;
};

// The game on its main menu in a GPU window, second launch (the first opens level 1). A watcher
// thread reads the main thread's and the whole process's CPU clocks over the idle stretch.
MenuIdle MeasureMenu(ScreenSize size) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bench_window_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        SettingsStore store(dir / SettingsStore::FileName);
        store.SetInt("FirstOpenKey", 0);
    }
    AppOptions options;
    options.dataDir = dir.string();
    options.width = size.width;
    options.height = size.height;
    options.seconds = kMenuSettle + kMenuIdle + 0.5;
    options.logToFile = false;
    if (const char* shot = std::getenv("BENCH_MENU_SHOT"))
        options.screenshots.push_back({shot, 8.0});
    MenuIdle idle;
    clockid_t mainClock{};
    pthread_getcpuclockid(pthread_self(), &mainClock);
    std::thread watcher([&] {
        std::this_thread::sleep_for(std::chrono::duration<double>(kMenuSettle));
        double main0 = ClockSeconds(mainClock);
        double process0 = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
        std::this_thread::sleep_for(std::chrono::duration<double>(kMenuIdle));
        idle.mainThreadShare = (ClockSeconds(mainClock) - main0) / kMenuIdle;
        idle.processShare = (ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0) / kMenuIdle;
    });
    {
        App app(options);
        app.Run(Game::Hooks());
        idle.stats = app.Device().Stats();
    }
    watcher.join();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return idle;
}

// The menu is measured in a process of its own, started afresh as the game is: the levels' hosts
// leave the game's one-per-process state behind.
bool MeasureMenuInChild(const char* self) {
    std::fflush(stdout);
    char menu[] = "menu";
    char* args[] = {const_cast<char*>(self), menu, nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, args, environ) != 0) return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// With "menu", only the idle main menu is measured.
int main(int argc, char** argv) {
    logging::SetMinLevel(LogLevel::Warning);
    const bool isMenuOnly = argc > 1 && std::string(argv[1]) == "menu";
    const char* levels[] = {"40", "bonus"};
    const ScreenSize sizes[] = {{540, 960}, {1080, 2340}};
    double gpuTotal = 0;
    double bareTotal = 0;
    for (ScreenSize size : sizes) {
        if (isMenuOnly) break;
        // Caches that evict nothing, so no texture a recording names is gone before its replay.
        RenderDeviceDef def{.target = RenderTarget::Window,
                            .backend = RenderBackend::Gpu,
                            .width = size.width,
                            .height = size.height,
                            .isResizable = false,
                            .isVsync = false,
                            .spriteCacheBytes = size_t{1} << 30,
                            .textCacheBytes = size_t{1} << 30,
                            .cacheIdleFrames = 1 << 30};
        RenderDevice gpu(def);
        if (!gpu.IsGpu()) {
            std::fprintf(stderr, "bench_window: no accelerated OpenGL window (needs a display)\n");
            return 1;
        }
        def.backend = RenderBackend::Software;
        RenderDevice software(def);
        for (const char* name : levels) {
            std::optional<LevelRef> level = LevelRef::Parse(name);
            std::vector<Frame> frames = level ? Record(*level, size) : std::vector<Frame>{};
            if (frames.empty()) {
                std::fprintf(stderr, "bench_window: level %s did not start\n", name);
                return 1;
            }
            ShowAll(gpu, frames);  // rasterises and uploads every sprite once
            std::vector<detail::DrawRecording> recorded;
            gpu.RecordFrames(&recorded);
            ShowAll(gpu, frames);
            gpu.RecordFrames(nullptr);
            gpu.ResetStats();
            Timing g = Best(kPasses, frames.size(), [&] { ShowAll(gpu, frames); });
            RenderStats stats = gpu.Stats();
            Timing bare = Best(kPasses, frames.size(), [&] {
                for (const detail::DrawRecording& frame : recorded)
                    gpu.ReplayFrame(frame, kSky);
            });
            ShowAll(software, frames);
            Timing s = Best(1, frames.size(), [&] { ShowAll(software, frames); });
            size_t calls = 0;
            for (const detail::DrawRecording& frame : recorded)
                calls += frame.calls.size();
            std::printf(
                "%s %s: gpu %.2f ms CPU (%.2f ms wall), bare SDL %.2f ms CPU (%.2f ms wall), "
                "software %.2f ms CPU (%.2f ms wall); %zu of %d frames drawn, %.0f items and "
                "%.0f batched calls a drawn frame\n",
                name, size.Name().c_str(), g.cpuMs, g.wallMs, bare.cpuMs, bare.wallMs, s.cpuMs,
                s.wallMs, recorded.size(), kFrames,
                static_cast<double>(calls) / std::max<size_t>(recorded.size(), 1),
                static_cast<double>(stats.drawCalls) /
                    static_cast<double>(
                        std::max<int64_t>(stats.frames - stats.unchangedFrames, 1)));
            gpuTotal += g.cpuMs;
            bareTotal += bare.cpuMs;
        }
    }
    if (!isMenuOnly) {
        if (!MeasureMenuInChild(argv[0])) {
            std::fprintf(stderr, "bench_window: the main menu could not be measured\n");
            return 1;
        }
        std::printf("ratio: %.3f\n", gpuTotal / bareTotal);
        return 0;
    }
    for (ScreenSize size : sizes) {
        MenuIdle idle = MeasureMenu(size);
        std::printf(
            "idle main menu %s: main thread %.1f%% of a core, whole process %.1f%% (Mesa's "
            "rasterising threads included); %lld of %lld frames drawn in the run\n",
            size.Name().c_str(), idle.mainThreadShare * 100, idle.processShare * 100,
            static_cast<long long>(idle.stats.frames - idle.stats.unchangedFrames),
            static_cast<long long>(idle.stats.frames));
    }
    return 0;
}
