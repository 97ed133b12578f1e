// One frame of the scene core under load: 1,000 live components, each with a routine that resumes
// every frame and an endless yoyo tween on its transform. The bare frame (the same components
// with neither) is the baseline of the ratio.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

constexpr int kComponents = 1000;
constexpr int kFrames = 600;
constexpr int kRuns = 5;
constexpr float kFrame = 1.0f / 60.0f;

struct Mover : Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

Routine Pulse(Mover* mover) {
    for (;;) {
        ++mover->ticks;
        co_await NextFrame();
    }
}

// Nanoseconds per frame, the best of a few runs.
double MeasureFrame(bool withRoutinesAndTweens) {
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        Scene scene;
        TweenManager& tweens = TweenManager::Of(scene);
        for (int i = 0; i < kComponents; ++i) {
            GameObject* object = scene.CreateObject("mover");
            auto* mover = object->AddComponent<Mover>();
            if (!withRoutinesAndTweens) continue;
            mover->StartRoutine(Pulse(mover));
            tweens.Move(object->GetTransform(), {static_cast<float>(i % 7), 3, 0}, 0.5f + i % 5)
                .SetLoops(-1, LoopType::Yoyo);
        }
        scene.Tick(kFrame);  // Start calls out of the way
        const auto begin = std::chrono::steady_clock::now();
        for (int f = 0; f < kFrames; ++f)
            scene.Tick(kFrame);
        const auto end = std::chrono::steady_clock::now();
        const double ns = std::chrono::duration<double, std::nano>(end - begin).count();
        best = std::min(best, ns / kFrames);
    }
    return best;
}

}  // namespace

int main() {
    const double bare = MeasureFrame(false);
    const double loaded = MeasureFrame(true);
    std::printf("components: %d\n", kComponents);
    std::printf("bare frame ns: %.0f\n", bare);
    std::printf("frame ns: %.0f\n", loaded);
    std::printf("component ns: %.1f\n", loaded / kComponents);
    std::printf("ratio: %.2f\n", loaded / bare);
    return 0;
}
