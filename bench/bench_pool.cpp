// The object pool on the power effect (a two-emitter particle prefab): a wave of ten effects
// taken from the pool and put back, against ten fresh instances built and destroyed each wave.
// Both waves end with one frame so that deferred destruction is paid. The ratio is pool over
// fresh instances.

#include <benchmark/benchmark.h>

#include "bench/BenchRecorder.h"

#include <cstdio>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/RenderRegistration.h"
#include "gameplay/ObjectPoolManager.h"
#include "gameplay/RegisterTraps.h"

using namespace engine;

namespace {

constexpr int kWave = 10;
const AssetPath kTemplate{"Effects/PowerFx"};

void PoolWave(benchmark::State& state) {
    Scene scene;
    auto* pool = scene.CreateObject("Pool")->AddComponent<ObjectPooling::ObjectPoolManager>();
    std::vector<GameObject*> wave(kWave);
    for (auto _ : state) {
        for (int i = 0; i < kWave; ++i)
            wave[i] = pool->SpawnObject(kTemplate, Vec2{float(i), 0.0f}, 0.0f);
        for (GameObject* fx : wave)
            pool->DespawnObject(fx);
        scene.Tick(1.0f / 60);
    }
}

void FreshWave(benchmark::State& state) {
    Scene scene;
    auto asset = Prefab::Load(kTemplate.path);
    std::vector<GameObject*> wave(kWave);
    for (auto _ : state) {
        for (int i = 0; i < kWave; ++i) {
            wave[i] = Prefab::Instantiate(asset, scene);
            wave[i]->GetTransform().SetPosition(Vec2{float(i), 0.0f});
        }
        for (GameObject* fx : wave)
            scene.Destroy(fx);
        scene.Tick(1.0f / 60);
    }
}

}  // namespace

BENCHMARK(PoolWave)->Unit(benchmark::kMicrosecond);
BENCHMARK(FreshWave)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    RegisterRenderComponents();
    RegisterTrapComponents();
    benchmark::Initialize(&argc, argv);
    BenchRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    const double pool = recorder.Get("PoolWave");
    const double fresh = recorder.Get("FreshWave");
    std::printf("pool_wave_us: %.2f\n", pool);
    std::printf("fresh_wave_us: %.2f\n", fresh);
    std::printf("ratio: %.2f\n", fresh > 0 ? pool / fresh : 0.0);
    return 0;
}
