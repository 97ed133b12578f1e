// One full game frame with the room popup up on the living room (every group placed, the
// character wandering, the pet walking, 20 coins on the floor), no drawing, against the bare
// Box2D step of the room's world: every half second a copy of the scene's Box2D world is stepped
// on its own. Pickups are topped up between frames so the floor keeps its 20 coins.

#include <algorithm>
#include <chrono>
#include <cstdio>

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

constexpr int kFrames = 1200;
constexpr int kRounds = 3;
constexpr int kFloorCoins = 20;

// Drops as many coins as the floor lacks, through the room's own coin clock.
void TopUpCoins(Room& room) {
    const int missing = kFloorCoins - room.CoinCount();
    if (missing <= 0) return;
    LocalStorage::SetRoomCoinLastClaimed(
        DateTime::Now().AddMinutes(-Room::kMinutesPerCoin * missing));
    room.GenerateCoinIcon();
}

benchworld::Times Round(LevelHost& host, int& coins) {
    RoomPopup& popup = *RoomPopup::instance;
    popup.SetRoomOpenID(1);
    popup.OnOpen();
    host.Frame();
    Room& room = *popup.currentRoom;
    room.PlayerMoveToNext();
    const benchworld::Times times = benchworld::TimeFrames(
        host.GetScene(), kFrames, [&host] { host.Frame(); },
        [&room, &coins] {
            TopUpCoins(room);
            coins = std::max(coins, room.CoinCount());
        });
    popup.OnClickClose();
    host.Frame();
    return times;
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
    const auto idleStart = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i)
        host.Frame();
    const std::chrono::duration<double, std::micro> idle =
        std::chrono::steady_clock::now() - idleStart;
    benchworld::Times best{1e30, 1e30, 0};
    int coins = 0;
    for (int round = 0; round < kRounds; ++round)
        benchworld::KeepBest(best, Round(host, coins));
    std::printf("room: 1 (every group placed, character wandering)\n");
    std::printf("floor_coins: %d\n", coins);
    std::printf("bodies: %d\n", best.bodies);
    std::printf("frames: %d (best of %d rounds)\n", kFrames, kRounds);
    std::printf("idle_frame_us: %.2f (no room, no level)\n", idle.count() / kFrames);
    std::printf("frame_us: %.2f\n", best.frameMicros);
    std::printf("box2d_step_us: %.2f\n", best.stepMicros);
    std::printf("ratio: %.3f\n", best.frameMicros / best.stepMicros);
    return 0;
}
