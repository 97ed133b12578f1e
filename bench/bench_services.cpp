// What cross promotion costs a frame: one full game frame (level 40 playing its solution on the
// play screen, no drawing), paced at 60 Hz, while the cross-promotion view plays a cached
// 240x240 looping video in a container on that screen, against the same frames with the view
// hidden. Downloads and fetches run on the HTTP worker thread and the video decodes on its own,
// so what is left on the main thread is taking each new frame's pixels.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "services/Bridge.h"
#include "services/CrossAdsInfo.h"
#include "services/CrossAdsManager.h"
#include "tools/levels/LevelHost.h"
#include "tools/levels/LevelRef.h"
#include "tools/levels/SolutionScript.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 300;
constexpr int kRounds = 3;
constexpr auto kFrameInterval = std::chrono::microseconds(16667);

// Main-thread time of a frame while frames come at the game's own 60 Hz: the video's work off
// the main thread then has the time it has in play, and only what a frame waits for counts.
double MicrosPerFrame(LevelHost& host) {
    Clock::duration busy{};
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
        std::this_thread::sleep_until(start + i * kFrameInterval);
        const Clock::time_point frameStart = Clock::now();
        host.Frame();
        busy += Clock::now() - frameStart;
    }
    return std::chrono::duration<double, std::micro>(busy).count() / kFrames;
}

// The sample video cached as game 1, as a finished download leaves it.
bool CacheSampleGame(const std::filesystem::path& dir) {
    CrossAdsManager::SetDataDir(dir);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // The dev server's sample, beside the assets folder.
    std::filesystem::copy_file(
        engine::Assets::Root().parent_path() / "scripts/dev-services/game1.mp4",
        CrossAdsManager::CacheFile(1), std::filesystem::copy_options::overwrite_existing, error);
    if (error) return false;
    engine::Prefs::SetInt(CrossAdsManager::TotalKey, 1);
    engine::Prefs::SetString(
        CrossAdsManager::RecordKey(0),
        CrossAdsInfo{1, "http://127.0.0.1/game1.mp4", "https://store.example.com/1", "Bounce Blast"}
            .ToJson());
    return true;
}

}  // namespace

int main() {
    engine::logging::SetConsole(false);
    const LevelRef level = *LevelRef::Parse("40");
    LevelHost host(level);
    CrossAdsManager* manager = CrossAdsManager::Instance();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "stickfling-bench-services";
    if (!host.IsReady() || !manager || !CacheSampleGame(dir)) {
        std::fprintf(stderr, "bench_services: the game or its sample video did not start\n");
        return 1;
    }
    engine::Scene& scene = host.GetScene();
    engine::GameObject* canvas = nullptr;
    for (engine::GameObject* root : scene.Roots())
        if (root->GetComponent<engine::Canvas>()) canvas = root;
    engine::GameObject* slot = scene.CreateObject("benchCrossAds", canvas);
    auto* container = slot->AddComponent<engine::RectTransform>();
    std::string error;
    const std::optional<std::string> text = engine::Assets::ReadText(level.AssetPath());
    const std::optional<SolutionScript> script =
        text ? SolutionScript::FromLevelText(*text, false, error) : std::nullopt;
    const std::vector<std::string> solution =
        script ? script->ScriptLines() : std::vector<std::string>{};

    std::vector<double> without, with;
    for (int round = 0; round < kRounds; ++round) {
        host.Load(level);
        host.Play(solution);
        Bridge::Instance()->HideCrossAds(container);
        without.push_back(MicrosPerFrame(host));
        host.Load(level);
        host.Play(solution);
        Bridge::Instance()->ShowCrossAds(*container, 1.0f, 0.0f);
        with.push_back(MicrosPerFrame(host));
        if (!manager->videoPlayer || !manager->videoPlayer->IsPlaying()) {
            std::fprintf(stderr, "bench_services: the promotion video did not play\n");
            return 1;
        }
    }
    std::filesystem::remove_all(dir);
    const double bare = *std::min_element(without.begin(), without.end());
    const double playing = *std::min_element(with.begin(), with.end());
    std::printf("frame without cross promotion: %.1f us\n", bare);
    std::printf("frame with cross promotion playing: %.1f us\n", playing);
    std::printf("ratio: %.3f\n", playing / bare);
    return 0;
}
