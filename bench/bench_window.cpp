// A window drawing levels 40 and the bonus level at 540x960 and 1080x2340 as they play their
// stored solutions: the frames' draw lists (world and UI) are recorded from the game, then shown
// through a GPU window and through a software window. Prints wall and main-thread CPU ms per
// frame for each, then the GPU's wall time over the software one as the ratio. Needs a display
// with OpenGL (a desktop, or Xvfb with Mesa).

#include <time.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/WorldRenderSystem.h"
#include "engine/ui/UISystem.h"
#include "tools/levels/LevelHost.h"
#include "tools/levels/LevelRef.h"
#include "tools/levels/SolutionScript.h"

using namespace engine;

namespace {

constexpr int kFrames = 240;  // four seconds of play
constexpr Color kClear{0.55f, 0.8f, 0.95f, 1};

struct Frame {
    DrawList world;
    CameraView camera;
    DrawList ui;
};

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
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
    double wallMs = 0;
    double cpuMs = 0;
    int64_t unchanged = 0;
};

Timing Show(RenderDevice& device, const std::vector<Frame>& frames) {
    auto showAll = [&] {
        for (const Frame& f : frames) {
            device.BeginFrame(kClear);
            device.Draw(f.world, f.camera);
            device.Draw(f.ui);
            device.EndFrame();
        }
    };
    showAll();  // rasterises and uploads every sprite once
    device.ResetStats();
    auto start = std::chrono::steady_clock::now();
    double cpu = ThreadSeconds();
    showAll();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double n = static_cast<double>(frames.size());
    return {wall * 1000 / n, (ThreadSeconds() - cpu) * 1000 / n, device.Stats().unchangedFrames};
}

}  // namespace

int main() {
    logging::SetMinLevel(LogLevel::Warning);
    const char* levels[] = {"40", "bonus"};
    const ScreenSize sizes[] = {{540, 960}, {1080, 2340}};
    double gpuTotal = 0;
    double softwareTotal = 0;
    for (ScreenSize size : sizes) {
        RenderDeviceDef def{.target = RenderTarget::Window,
                            .backend = RenderBackend::Gpu,
                            .width = size.width,
                            .height = size.height,
                            .isResizable = false,
                            .isVsync = false};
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
            Timing g = Show(gpu, frames);
            Timing s = Show(software, frames);
            std::printf(
                "%s %s: gpu %.2f ms (%.2f ms main-thread CPU), software %.2f ms (%.2f ms "
                "CPU), %lld of %d frames unchanged\n",
                name, size.Name().c_str(), g.wallMs, g.cpuMs, s.wallMs, s.cpuMs,
                static_cast<long long>(g.unchanged), kFrames);
            gpuTotal += g.wallMs;
            softwareTotal += s.wallMs;
        }
    }
    std::printf("ratio: %.3f\n", gpuTotal / softwareTotal);
    return 0;
}
