// The daily popups over a playing level: one frame of the real game (pointer, UI, components,
// tweens, physics; no drawing) with each of them open, against the same frame with none. Prints
// the open (the OnOpen call and its first frame) and the steady frame of each, in microseconds,
// and last the slowest steady frame over the bare one as the ratio (1 is free; the popups are
// drawn by the renderer, which this does not time).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "meta/ChallengePopup.h"
#include "meta/DailyReward.h"
#include "meta/SpinPopup.h"
#include "tools/levels/LevelHost.h"
#include "ui/UIToggle.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 600;
constexpr int kSettleFrames = 60;  // the open animation (0.5 s) and then some

double MicrosPerFrame(LevelHost& host, int frames) {
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i)
        host.Frame();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / frames;
}

struct Case {
    const char* name;
    std::function<BasePopup*()> open;  // opens it and returns it
};

}  // namespace

int main() {
    engine::logging::SetMinLevel(engine::LogLevel::Warning);
    LevelHost host(LevelRef{});
    if (!host.IsReady()) {
        std::fprintf(stderr, "bench_daily: the game did not start\n");
        return 1;
    }
    MicrosPerFrame(host, kSettleFrames);
    double bare = MicrosPerFrame(host, kFrames);

    const std::vector<Case> cases = {
        {"DailyReward calendar",
         [] {
             DailyReward::instance->OnOpen();
             return DailyReward::instance;
         }},
        {"DailyReward quests",
         [] {
             DailyReward* popup = DailyReward::instance;
             popup->OnOpen();
             popup->toggles.at(1)->IsOn(true);
             popup->OnToggleChange(true);
             return popup;
         }},
        {"ChallengePopup",
         [] {
             ChallengePopup::instance->OnOpen();
             return ChallengePopup::instance;
         }},
        {"SpinPopup",
         [] {
             SpinPopup::instance->OnOpen();
             return SpinPopup::instance;
         }},
    };
    double slowest = 0.0;
    for (const Case& c : cases) {
        const auto start = Clock::now();
        BasePopup* popup = c.open();
        host.Frame();
        const double open = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        MicrosPerFrame(host, kSettleFrames);
        const double steady = MicrosPerFrame(host, kFrames);
        slowest = std::max(slowest, steady);
        std::printf("%s: open %.1f us, frame %.1f us\n", c.name, open, steady);
        popup->BasePopup::OnClose(nullptr);
        MicrosPerFrame(host, kSettleFrames);
    }
    // The level settles while the popups are timed: the bare frame is timed again after them,
    // and the quicker of the two is the one to compare with.
    bare = std::min(bare, MicrosPerFrame(host, kFrames));
    std::printf("frame, no popup: %.1f us\n", bare);
    std::printf("ratio: %.2f\n", slowest / bare);
    return 0;
}
