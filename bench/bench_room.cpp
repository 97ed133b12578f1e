// One full game frame with the room popup up on the living room (every group placed, the
// character wandering, the pet walking, 20 coins on the floor), no drawing, against the bare
// Box2D step of the room's world: every half second a copy of the scene's Box2D world is stepped
// on its own. Pickups are topped up between frames so the floor keeps its 20 coins.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/BenchWorld.h"
#include "core/DateTime.h"
#include "core/LocalStorage.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "gameplay/GameController.h"
#include "meta/Room.h"
#include "meta/RoomPopup.h"
#include "tools/levels/LevelHost.h"
#include "tools/levels/LevelRef.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 1200;
constexpr int kCopyEvery = 30;  // frames
constexpr int kStepsPerCopy = 25;
constexpr int kRounds = 3;
constexpr int kFloorCoins = 20;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Drops as many coins as the floor lacks, through the room's own coin clock.
void TopUpCoins(Room& room) {
    const int missing = kFloorCoins - room.CoinCount();
    if (missing <= 0) return;
    LocalStorage::SetRoomCoinLastClaimed(
        DateTime::Now().AddMinutes(-Room::kMinutesPerCoin * missing));
    room.GenerateCoinIcon();
}

struct Times {
    double frameMicros = 0.0;
    double stepMicros = 0.0;
    int bodies = 0;
    int coins = 0;
};

Times Round(LevelHost& host) {
    RoomPopup& popup = *RoomPopup::instance;
    popup.SetRoomOpenID(1);
    popup.OnOpen();
    host.Frame();
    Room& room = *popup.currentRoom;
    room.PlayerMoveToNext();
    engine::Scene& scene = host.GetScene();
    Clock::duration frames{}, steps{};
    int stepCount = 0, bodies = 0, coins = 0;
    for (int i = 0; i < kFrames; ++i) {
        TopUpCoins(room);
        coins = std::max(coins, room.CoinCount());
        const auto start = Clock::now();
        host.Frame();
        frames += Clock::now() - start;
        if (i % kCopyEvery != kCopyEvery - 1) continue;
        auto copy = benchworld::CopyWorld(benchworld::Box2DOf(scene), benchworld::FilterOf(scene));
        bodies = std::max(bodies, copy->GetBodyCount());
        const auto stepStart = Clock::now();
        for (int s = 0; s < kStepsPerCopy; ++s)
            copy->Step(benchworld::kStep, benchworld::kVelocityIterations,
                       benchworld::kPositionIterations);
        steps += Clock::now() - stepStart;
        stepCount += kStepsPerCopy;
    }
    popup.OnClickClose();
    host.Frame();
    return {Micros(frames) / kFrames, Micros(steps) / stepCount, bodies, coins};
}

}  // namespace

int main() {
    engine::logging::SetMinLevel(engine::LogLevel::Warning);
    LevelHost host(*LevelRef::Parse("1"));
    if (!host.IsReady() || !RoomPopup::instance || !GameController::instance) {
        std::fprintf(stderr, "bench_room: the game did not start\n");
        return 1;
    }
    // The rooms alone: no level under them.
    GameController::instance->DestroyLevel();
    host.Frame();
    // The same frame with nothing up, for scale: what the UI and the scene cost anyway.
    const auto idleStart = Clock::now();
    for (int i = 0; i < kFrames; ++i)
        host.Frame();
    const double idleMicros = Micros(Clock::now() - idleStart) / kFrames;
    Times best{1e30, 1e30, 0, 0};
    for (int round = 0; round < kRounds; ++round) {
        const Times t = Round(host);
        best.frameMicros = std::min(best.frameMicros, t.frameMicros);
        best.stepMicros = std::min(best.stepMicros, t.stepMicros);
        best.bodies = std::max(best.bodies, t.bodies);
        best.coins = std::max(best.coins, t.coins);
    }
    std::printf("room: 1 (every group placed, character wandering)\n");
    std::printf("floor_coins: %d\n", best.coins);
    std::printf("bodies: %d\n", best.bodies);
    std::printf("frames: %d (best of %d rounds)\n", kFrames, kRounds);
    std::printf("idle_frame_us: %.2f (no room, no level)\n", idleMicros);
    std::printf("frame_us: %.2f\n", best.frameMicros);
    std::printf("box2d_step_us: %.2f\n", best.stepMicros);
    std::printf("ratio: %.3f\n", best.frameMicros / best.stepMicros);
    return 0;
}
