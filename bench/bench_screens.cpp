// Opening every screen and popup of the game at 1080x2340: the open call and the frame after it,
// where the opened view lays itself out and starts. Screens are the BaseUI children of the UI
// root and popups every BasePopup under its popup root, found at run time, so views added later
// are timed too. The figure is the median over many opens of the slowest view; the ratio is that
// over the slowest level load (LoadLevel and its first frame, measured here the same way).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tools/levels/LevelHost.h"
#include "tools/levels/LevelRef.h"
#include "ui/BasePopup.h"
#include "ui/BaseUI.h"
#include "ui/UIController.h"

namespace {

using benchtiming::Clock;
using benchtiming::Median;
using benchtiming::Millis;

constexpr int kOpens = 30;
constexpr int kLoadsPerLevel = 5;
constexpr double kFrameMillis = 1000.0 / 60.0;
constexpr int kCloseFrames = 30;  // half a second: every close has run its course

template <typename Open, typename Close>
double TimeOpens(LevelHost& host, Open open, Close close) {
    std::vector<double> times;
    for (int i = 0; i < kOpens; ++i) {
        const auto start = Clock::now();
        open();
        host.Frame();
        times.push_back(Millis(Clock::now() - start));
        close();
        for (int f = 0; f < kCloseFrames; ++f)
            host.Frame();
    }
    return Median(times);
}

double SlowestLevelLoad(LevelHost& host, const std::vector<LevelRef>& levels) {
    double worst = 0.0;
    for (const LevelRef& level : levels) {
        std::vector<double> times;
        for (int i = 0; i < kLoadsPerLevel; ++i) {
            const auto start = Clock::now();
            host.Load(level);
            host.Frame();
            times.push_back(Millis(Clock::now() - start));
            host.Frame();
        }
        worst = std::max(worst, Median(times));
    }
    return worst;
}

}  // namespace

int main() {
    engine::logging::SetMinLevel(engine::LogLevel::Error);
    const std::vector<LevelRef> levels = LevelRef::ListAll();
    if (levels.empty()) {
        std::fprintf(stderr, "bench_screens: no level assets\n");
        return 1;
    }
    LevelHost host(levels.front(), ScreenSize{1080, 2340});
    UIController* ui = UIController::instance;
    if (!host.IsReady() || !ui || !ui->popupRoot) {
        std::fprintf(stderr, "bench_screens: the game did not start\n");
        return 1;
    }
    const double slowestLoad = SlowestLevelLoad(host, levels);
    // The host keeps some popups out of the way of levels; here they are what is timed.
    for (engine::GameObject* popup : ui->popupRoot->GetGameObject().Children())
        popup->SetActive(true);
    host.Load(levels.front());
    host.Frame();

    double slowest = 0.0;
    std::string slowestName;
    auto report = [&](const std::string& name, double millis) {
        std::printf("open_%s_ms: %.3f\n", name.c_str(), millis);
        if (millis > slowest) {
            slowest = millis;
            slowestName = name;
        }
    };
    std::vector<BaseUI*> screens;
    for (engine::GameObject* child : ui->GetGameObject().Children())
        if (auto* screen = child->GetComponent<BaseUI>()) screens.push_back(screen);
    BaseUI* playing = ui->currentUI;
    for (BaseUI* screen : screens) {
        if (playing) playing->OnClose();
        report(screen->GetGameObject().Name(),
               TimeOpens(
                   host, [screen] { screen->OnOpen(); }, [screen] { screen->OnClose(); }));
    }
    if (playing) playing->OnOpen();
    host.Frame();
    for (engine::GameObject* child : ui->popupRoot->GetGameObject().Children()) {
        auto* popup = child->GetComponent<BasePopup>();
        if (!popup) continue;
        report(child->Name(), TimeOpens(
                                  host, [popup] { popup->OnOpen(); },
                                  [popup] {
                                      if (popup->isActive) popup->OnClose();
                                  }));
    }
    std::printf("opens_per_view: %d\n", kOpens);
    std::printf("slowest_open: %s\n", slowestName.c_str());
    std::printf("slowest_open_ms: %.3f (a 60 Hz frame is %.3f)\n", slowest, kFrameMillis);
    std::printf("slowest_level_load_ms: %.3f\n", slowestLoad);
    std::printf("ratio: %.3f\n", slowestLoad > 0.0 ? slowest / slowestLoad : 0.0);
    return 0;
}
