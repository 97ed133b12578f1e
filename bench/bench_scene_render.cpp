// Filling a frame's draw list from a level-sized scene (500 sprites, 2 particle systems, 8
// skeletons) through the WorldRenderSystem, against adding the same number of ready-made
// items to a draw list, which any renderer pays. Also one scene step of the particles and
// skeletons. Prints ns per operation, then collecting over the bare fill as the ratio.

#include <benchmark/benchmark.h>

#include "bench/BenchRecorder.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/Camera.h"
#include "engine/scenerender/ParticleSystem.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/scenerender/WorldRenderSystem.h"

using namespace engine;

namespace {

// Runs three benchmarks on one shared Level, which TheLevel builds on first use and keeps until
// exit. Collect gathers the scene into a draw list, and BareFill collects once to learn the item
// count and then times adding that many prepared sprites. Step ticks the same scene and so changes
// it for whatever runs later, which is why it is registered last.
constexpr int kSprites = 500;
constexpr int kSkeletons = 8;

// Four by four pixels of four bytes, all 255: an opaque white square.
Sprite Solid() {
    std::vector<uint8_t> rgba(4 * 4 * 4, 255);
    return Sprite::FromPixels("solid", 4, 4, rgba.data());
}

// Sets the global asset root for its lifetime and clears it again on destruction, so two levels
// should not overlap.
struct Level {
    Level() {
        // CMake compiles with the absolute source path, so the tree is found from here.
        Assets::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "assets");
        scene.CreateObject("Camera")->AddComponent<Camera>();
        Sprite sprite = Solid();
        for (int i = 0; i < kSprites; ++i) {
            GameObject* o = scene.CreateObject("Part");
            // A grid of 25 columns and 20 rows, relying on integer division for the row. The last
            // sprite, i = 499, lands at (2.3, 3.6).
            o->GetTransform().SetPosition(Vec2{(i % 25) * 0.2f - 2.5f, (i / 25) * 0.4f - 4});
            // Spreads the angles over whole degrees: i = 52 gives 364, which wraps to 4.
            o->GetTransform().SetLocalRotation(static_cast<float>(i * 7 % 360));
            // Seven sorting orders alternate between neighbours, so creation order is not already
            // the sorted order.
            auto* r = o->AddComponent<SpriteRenderer>(
                SpriteRendererDef{.size = {0.3f, 0.3f}, .sorting = {.order = i % 7}});
            r->SetSprite(sprite);
        }
        for (int i = 0; i < 2; ++i) {
            scene.CreateObject("Fx")->AddComponent<ParticleSystem>(ParticleSystemDef{
                .startLifetime = {2, 3}, .startSize = {0.1f, 0.2f}, .rateOverTime = 80});
        }
        // The bodies stand one unit apart, from x = -4 to 3.
        for (int i = 0; i < kSkeletons; ++i) {
            GameObject* o = scene.CreateObject("Body");
            o->GetTransform().SetPosition(Vec2{i - 4.0f, 2});
            o->AddComponent<SkeletonAnimation>(
                SkeletonAnimationDef{.skeletonDataAsset = {"Skeletons/test_body"},
                                     .animationName = "idle",
                                     .loop = true});
        }
        for (int i = 0; i < 120; ++i)
            scene.Tick(1.0f / 60);  // particles reach their steady count
    }
    ~Level() { Assets::SetRoot({}); }

    Scene scene;
};

// Building is slow, so the benchmarks call this before their timed loops.
Level& TheLevel() {
    static Level level;
    return level;
}

void Collect(benchmark::State& state) {
    Level& level = TheLevel();
    // Kept outside the loop so that memory the list has grown can serve the next pass.
    DrawList list;
    auto& system = WorldRenderSystem::Of(level.scene);
    for (auto _ : state) {
        system.Collect(list);
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["items"] = static_cast<double>(list.Count());
}

// The prepared items are all sprites, whatever kinds the scene produced; only their number matches
// Collect. Building them before the loop leaves just clearing and adding in the measured time.
void BareFill(benchmark::State& state) {
    Level& level = TheLevel();
    DrawList collected;
    WorldRenderSystem::Of(level.scene).Collect(collected);
    std::vector<SpriteDraw> items(collected.Count());
    Sprite sprite = Solid();
    for (size_t i = 0; i < items.size(); ++i) {
        items[i] = SpriteDraw{.sprite = sprite,
                              .transform = Affine2::FromTRS({i * 0.01f, 0}, i * 7.0f, {1, 1}),
                              .size = {0.3f, 0.3f},
                              .sort = {.order = static_cast<int>(i % 7)}};
    }
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        for (const SpriteDraw& item : items)
            list.Add(item);
        // Using the count keeps the compiler from dropping the fill as unused work.
        benchmark::DoNotOptimize(list.Count());
    }
}

void Step(benchmark::State& state) {
    Level& level = TheLevel();
    for (auto _ : state)
        level.scene.Tick(1.0f / 60);
}

}  // namespace

BENCHMARK(Collect)->Unit(benchmark::kNanosecond);
BENCHMARK(BareFill)->Unit(benchmark::kNanosecond);
BENCHMARK(Step)->Unit(benchmark::kNanosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BenchRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    double collect = recorder.Get("Collect");
    double bare = recorder.Get("BareFill");
    std::printf("scene_render_collect_ns: %.0f\n", collect);
    std::printf("scene_render_bare_fill_ns: %.0f\n", bare);
    std::printf("scene_render_step_ns: %.0f\n", recorder.Get("Step"));
    // The check avoids dividing by zero and prints 0.00 instead.
    std::printf("ratio: %.2f\n", bare > 0 ? collect / bare : 0.0);
    return 0;
}
