// One skeleton frame (Update, Apply with a cross-fade on one track and a second track on top,
// world transforms, draw list) against the transform and draw-list pass alone, which any
// skeleton renderer pays. Also the cost of loading the demo body skeleton. Prints ns per
// operation, then the full frame over the bare pass as the ratio.

#include <benchmark/benchmark.h>

#include "bench/BenchRecorder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"

using namespace engine;

namespace {

const std::string& BodyJson() {
    static const std::string text = [] {
        // CMake compiles with the absolute source path, so the tree is found from here.
        auto root = std::filesystem::path(__FILE__).parent_path().parent_path();
        std::ifstream in(root / "assets/Skeletons/test_body.json");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    return text;
}

void LoadBody(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SkeletonData::Parse(BodyJson(), "test_body.json"));
}

void FullFrame(benchmark::State& state) {
    auto data = SkeletonData::Parse(BodyJson(), "test_body.json");
    Skeleton skeleton(data);
    AnimationState animation(data);
    animation.DefaultMix = 0.25f;
    animation.SetAnimation(0, "idle", true);
    animation.SetAnimation(1, "wave", true)->Alpha = 0.7f;
    std::vector<SkeletonDrawItem> items;
    int frame = 0;
    for (auto _ : state) {
        // Restart the idle every second so a cross-fade is running a quarter of the time.
        if (++frame % 60 == 0) animation.SetAnimation(0, "idle", true);
        animation.Update(1.0f / 60);
        animation.Apply(skeleton);
        skeleton.UpdateWorldTransforms();
        skeleton.BuildDrawList(items);
        benchmark::DoNotOptimize(items.data());
    }
}

void TransformsAndDrawList(benchmark::State& state) {
    auto data = SkeletonData::Parse(BodyJson(), "test_body.json");
    Skeleton skeleton(data);
    std::vector<SkeletonDrawItem> items;
    float angle = 0;
    for (auto _ : state) {
        skeleton.LocalPose(2).Rotation = angle += 0.1f;
        skeleton.UpdateWorldTransforms();
        skeleton.BuildDrawList(items);
        benchmark::DoNotOptimize(items.data());
    }
}

}  // namespace

BENCHMARK(LoadBody)->Unit(benchmark::kNanosecond);
BENCHMARK(FullFrame)->Unit(benchmark::kNanosecond);
BENCHMARK(TransformsAndDrawList)->Unit(benchmark::kNanosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BenchRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    double full = recorder.Get("FullFrame");
    double bare = recorder.Get("TransformsAndDrawList");
    std::printf("anim_load_body_ns: %.0f\n", recorder.Get("LoadBody"));
    std::printf("anim_frame_ns: %.0f\n", full);
    std::printf("anim_transforms_draw_list_ns: %.0f\n", bare);
    std::printf("ratio: %.2f\n", bare > 0 ? full / bare : 0.0);
    return 0;
}
