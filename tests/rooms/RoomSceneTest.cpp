// A room as the player meets it: level locks, floor coins on the clock, the pickup by the walking
// character, tap reactions and the character leaving a replaced item.

#include <algorithm>

#include "core/LocalStorage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "meta/Room.h"
#include "meta/RoomCellView.h"
#include "meta/RoomCoinCollision.h"
#include "meta/RoomItem.h"
#include "meta/RoomPopup.h"
#include "tests/rooms/RoomFixture.h"
#include "ui/UIController.h"

namespace {

// Compares x and y only; a difference in z passes. The tolerance is strict and per axis: 0.01 off
// on both passes, 0.03 on either fails.
bool IsNear(engine::Vec3 a, engine::Vec3 b) {
    return std::abs(a.x - b.x) < 0.02f && std::abs(a.y - b.y) < 0.02f;
}

// Reads track 0. With nothing playing there the result is an empty string, so a comparison fails
// instead of following a null entry.
std::string CurrentAnimation(engine::SkeletonAnimation& skeleton) {
    auto entry = skeleton.GetCurrent(0);
    return entry ? std::string(entry->AnimationName()) : std::string();
}

}  // namespace

using RoomSceneTest = RoomFixture;

// --- Level locks ---

struct LockCase {
    int room;
    int level;
    bool isLocked;
};

class RoomLockTest : public RoomFixture, public ::testing::WithParamInterface<LockCase> {};

// At level 29 room 2 has its container off, unlockLv30 shown and Room2Tab hidden; at level 30 all
// three flip. Room 1 must show neither unlock sign.
TEST_P(RoomLockTest, RoomOpensOnlyFromItsLevel) {
    const LockCase& c = GetParam();
    LocalStorage::SetCurrentLevelID(c.level);
    OpenRoom(c.room);
    Room& room = CurrentRoom();
    EXPECT_EQ(room.isLocked, c.isLocked);
    EXPECT_EQ(room.container->ActiveSelf(), !c.isLocked);
    EXPECT_EQ(IsShown("RoomPopup/unlockLv30"), c.isLocked && c.room == 2);
    EXPECT_EQ(IsShown("RoomPopup/unlockLv60"), c.isLocked && c.room == 3);
    EXPECT_EQ(IsShown(std::string("RoomPopup/Room") + std::to_string(c.room) + "Tab"), !c.isLocked);
    EXPECT_EQ(room.CoinCount(), 0) << "a locked room drops nothing, an unlocked one only with time";
}

// One level below the threshold and exactly on it pin the comparison as inclusive: 30 and 60
// already open.
INSTANTIATE_TEST_SUITE_P(Levels, RoomLockTest,
                         ::testing::Values(LockCase{2, 29, true}, LockCase{2, 30, false},
                                           LockCase{3, 59, true}, LockCase{3, 60, false},
                                           LockCase{1, 1, false}),
                         [](const auto& info) {
                             return "Room" + std::to_string(info.param.room) + "AtLevel" +
                                    std::to_string(info.param.level);
                         });

// --- Floor coins ---

TEST(RoomCoinsTest, FiveMinutesACoinTwentyAtMost) {
    struct Case {
        long long minutes;
        int coins;
    };
    // Whole steps of five minutes count, held within 0 and 20: 12 gives 2, 99 gives 19, 180 would
    // give 36 but is cut to 20.
    for (const Case& c : {Case{-30, 0}, Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{12, 2},
                          Case{99, 19}, Case{100, 20}, Case{104, 20}, Case{105, 20}, Case{180, 20}})
        EXPECT_EQ(Room::CoinsForMinutes(c.minutes), c.coins) << c.minutes << " minutes";
}

struct CoinCase {
    // Minutes before kNow of the last claim; a negative value puts the claim ahead of kNow.
    double minutesAgo;
    // Coins added by one drop, not the total lying on the floor.
    int perRun;
    const char* name;
};

class RoomCoinRunTest : public RoomFixture, public ::testing::WithParamInterface<CoinCase> {};

// The 4.9 minute case must stay at zero after some 20 seconds of running, although 4.9 minutes and
// 20 seconds make more than five. So Run has to advance the scene without moving the DateTime
// clock.
TEST_P(RoomCoinRunTest, RoomStartAndEveryTenSecondsDropTheSameCount) {
    LocalStorage::SetRoomCoinLastClaimed(kNow.AddMinutes(-GetParam().minutesAgo));
    OpenRoom(1, true);
    const int perRun = GetParam().perRun;
    EXPECT_EQ(CurrentRoom().CoinCount(), perRun);
    // The stops keep clear of the exact ten second mark: 9.9 is just before the second drop, 10.1
    // just after it and 20.1 just after the third.
    Run(9.9f);
    EXPECT_EQ(CurrentRoom().CoinCount(), perRun);
    Run(0.2f);
    EXPECT_EQ(CurrentRoom().CoinCount(), 2 * perRun) << "coins already lying stay";
    Run(10.0f);
    EXPECT_EQ(CurrentRoom().CoinCount(), 3 * perRun);
}

// The limit of 20 holds for one drop and not for the floor: the three hour case ends with 60 coins
// lying there.
INSTANTIATE_TEST_SUITE_P(Elapsed, RoomCoinRunTest,
                         ::testing::Values(CoinCase{12.0, 2, "TwelveMinutes"},
                                           CoinCase{180.0, 20, "ThreeHours"},
                                           CoinCase{4.9, 0, "UnderFiveMinutes"},
                                           CoinCase{-60.0, 0, "InTheFuture"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomSceneTest, TheCharacterPicksUpACoinAndTheClockStartsAgain) {
    LocalStorage::SetRoomCoinLastClaimed(kNow.AddMinutes(-12));
    LocalStorage::SetNumberOfCoin(10);
    OpenRoom(1, true);
    ASSERT_EQ(CurrentRoom().CoinCount(), 2);
    std::vector<RoomCoinCollision*> coins;
    CurrentRoom().GetGameObject().GetComponentsInChildren(coins);
    engine::GameObject& man = CurrentRoom().Player->GetGameObject();
    // Placed right on a coin and active for just two frames, so the pickup needs no walk. Switched
    // off again, the character cannot collect later drops.
    man.GetTransform().SetPosition(coins.front()->GetTransform().Position());
    man.SetActive(true);
    Frame();
    Frame();
    man.SetActive(false);
    // One touch may reach both coins, so the number picked is measured as 1 or 2 and later
    // expectations build on it.
    const int picked = 2 - CurrentRoom().CoinCount();
    ASSERT_GE(picked, 1);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 10 + picked) << "stored at once, before the fly lands";
    EXPECT_TRUE(UI().isFlyingCoin);
    EXPECT_EQ(LocalStorage::RoomCoinLastClaimed(), kNow);

    Run(10.1f);
    EXPECT_EQ(CurrentRoom().CoinCount(), 2 - picked) << "none for 5 minutes after a pickup";
    // Five minutes after the pickup are worth one coin, so the next drop brings the floor from 2 -
    // picked to 3 - picked.
    DateTime::SetFakeNow(kNow.AddMinutes(5));
    Run(10.0f);
    EXPECT_EQ(CurrentRoom().CoinCount(), 3 - picked);
}

TEST_F(RoomSceneTest, OnlyTheCharacterPicksUpCoins) {
    LocalStorage::SetRoomCoinLastClaimed(kNow.AddMinutes(-5));
    OpenRoom(1, true);
    ASSERT_EQ(CurrentRoom().CoinCount(), 1);
    std::vector<RoomCoinCollision*> coins;
    CurrentRoom().GetGameObject().GetComponentsInChildren(coins);
    // The pet walks over the floor too; it leaves coins where they are.
    Item(kCatID).GetTransform().SetPosition(coins.front()->GetTransform().Position());
    // Far shorter than ten seconds, so no new drop can hide a coin the pet has taken.
    Run(0.1f);
    EXPECT_EQ(CurrentRoom().CoinCount(), 1);
}

// --- Taps ---

TEST_F(RoomSceneTest, FocusItemTappedAgainChangesNothing) {
    OpenRoom(1);
    RoomItem& tv = Item(kTvRetro);
    TapItem(kTvRetro);
    ASSERT_EQ(CurrentRoom().currentItem.Get(), &tv);
    ASSERT_TRUE(tv.objsShowHideTap.front()->ActiveSelf()) << "the screen comes on";
    RunUntilStill();
    EXPECT_TRUE(IsNear(PlayerPosition(), tv.focusPos->Position()));
    EXPECT_EQ(CurrentAnimation(*CurrentRoom().Player), tv.focusAnim);

    // The item is already attended, so this tap must neither toggle the screen, nor start a walk,
    // nor change the focus animation.
    TapItem(kTvRetro);
    EXPECT_TRUE(tv.objsShowHideTap.front()->ActiveSelf()) << "a second tap does not flip it back";
    EXPECT_FALSE(CurrentRoom().IsPlayerWalking());
    EXPECT_EQ(CurrentAnimation(*CurrentRoom().Player), tv.focusAnim);
}

TEST_F(RoomSceneTest, PlainItemReactsToEveryTap) {
    OpenRoom(1);
    RoomItem& table = Item(kTableWood);
    engine::GameObject& cup = *table.objsShowHideTap.front();
    // Three taps tell a toggle from a one-time switch: the cup appears, vanishes and appears
    // again.
    for (bool isShown : {true, false, true}) {
        TapItem(kTableWood);
        EXPECT_EQ(cup.ActiveSelf(), isShown);
    }
    EXPECT_EQ(CurrentRoom().currentItem.Get(), nullptr) << "a plain item is not attended";
}

TEST_F(RoomSceneTest, AnimatedItemPlaysItsClickOnceForEveryTap) {
    OpenRoom(1);
    RoomItem& shelf = Item(kShelfBooks);
    ASSERT_TRUE(shelf.isChangeAnim);
    engine::SkeletonAnimation& skeleton = *shelf.skeletonAnimation;
    EXPECT_EQ(CurrentAnimation(skeleton), shelf.idleAnim);
    for (int tap = 0; tap < 2; ++tap) {
        TapItem(kShelfBooks);
        EXPECT_EQ(CurrentAnimation(skeleton), shelf.clickAnim);
        EXPECT_FALSE(skeleton.GetCurrent(0)->Loop);
        Run(1.0f);
    }
}

TEST_F(RoomSceneTest, FloorTapWalksThereAndReleasesTheAttendedItem) {
    OpenRoom(1);
    RoomItem& tv = Item(kTvRetro);
    TapItem(kTvRetro);
    RunUntilStill();
    const engine::Vec2 spot{-1.5f, -0.6f};
    TapWorld(spot);
    // Checked before the walk is run to its end: the tap itself lets the item go, not the arrival.
    EXPECT_EQ(CurrentRoom().currentItem.Get(), nullptr);
    EXPECT_FALSE(tv.objsShowHideTap.front()->ActiveSelf()) << "the screen goes off";
    RunUntilStill();
    EXPECT_TRUE(IsNear(PlayerPosition(), {spot.x, spot.y, 0.0f}));
    // Which idle animation plays is left open; any from the room's list will do.
    const auto& idles = CurrentRoom().idleAnims;
    EXPECT_NE(std::find(idles.begin(), idles.end(), CurrentAnimation(*CurrentRoom().Player)),
              idles.end());
}

TEST_F(RoomSceneTest, FocusWithOrderChangeDrawsTheItemJustBehindTheCharacter) {
    OpenRoom(1);
    RoomItem& sofa = Item(kSofaRed);
    ASSERT_TRUE(sofa.isChangeOrder);
    // Taken before the tap, because focusing overwrites the order and the floor tap at the end
    // must bring this value back.
    const int authored =
        sofa.spriteRenderer
            ? sofa.spriteRenderer->SortingOrder()
            : sofa.GetGameObject().GetComponent<engine::SpriteRenderer>()->SortingOrder();
    TapItem(kSofaRed);
    RunUntilStill();
    auto* sprite = sofa.GetGameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->SortingOrder(), CurrentRoom().Player->SortingOrder() - 1);
    TapWorld({1.0f, -0.6f});
    EXPECT_EQ(sprite->SortingOrder(), authored);
}

TEST_F(RoomSceneTest, PettingThePetBringsTheCharacterBesideIt) {
    OpenRoom(1);
    RoomItem& cat = Item(kCatID);
    TapItem(kCatID);
    EXPECT_EQ(CurrentAnimation(*cat.petSkeleton), cat.petLoveAnim);
    const engine::Vec3 petAt = cat.GetTransform().Position();
    RunUntilStill();
    EXPECT_TRUE(IsNear(cat.GetTransform().Position(), petAt)) << "the pet waits to be petted";
    // The character stops one unit to the side the sign of the pet's x scale gives: a pet at x 2
    // with a negative scale puts it at x 1.
    const float side = cat.GetTransform().LocalScale().x < 0 ? -1.0f : 1.0f;
    EXPECT_TRUE(IsNear(PlayerPosition(), {petAt.x + side, petAt.y, 0.0f}));
    EXPECT_EQ(CurrentAnimation(*CurrentRoom().Player), cat.playerLovePetAnim);
    EXPECT_NE(CurrentRoom().Player->GetTransform().LocalScale().x > 0,
              cat.GetTransform().LocalScale().x > 0)
        << "the character faces the pet";

    TapWorld({-1.5f, -0.6f});
    Run(0.5f);
    EXPECT_EQ(CurrentAnimation(*cat.petSkeleton), cat.petMoveAnim) << "the pet wanders again";
}

TEST_F(RoomSceneTest, PlacingANewSofaSendsTheCharacterOffTheOldOne) {
    LocalStorage::SetNumberOfCoin(1000);
    OpenRoom(1);
    TapItem(kSofaRed);
    RunUntilStill();
    ASSERT_TRUE(IsNear(PlayerPosition(), Item(kSofaRed).focusPos->Position()));

    Cell(kSofaGreen).OnCellClick();
    EXPECT_TRUE(Item(kSofaGreen).IsShown());
    EXPECT_FALSE(Item(kSofaRed).IsShown());
    ASSERT_TRUE(CurrentRoom().IsPlayerWalking());
    const auto& spots = CurrentRoom().idlePos;
    // The spot is the room's choice, so the target only has to be one of the entries in idlePos.
    const bool isToIdleSpot = std::any_of(
        spots.begin(), spots.end(), [&](auto* spot) { return spot == CurrentRoom().currentTrans; });
    EXPECT_TRUE(isToIdleSpot);
    RunUntilStill(8.0f);
    // Either outcome is valid, since the character may already have left the spot for the next
    // one.
    EXPECT_TRUE(IsNear(PlayerPosition(), CurrentRoom().currentTrans->Position()) ||
                CurrentRoom().IsPlayerWalking())
        << "it wanders on from there";
}

TEST_F(RoomSceneTest, UndisturbedCharacterWandersBetweenIdleSpots) {
    OpenRoom(1);
    CurrentRoom().PlayerMoveToNext();
    std::vector<const engine::Transform*> visited;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Frame();
        const engine::Transform* spot = CurrentRoom().currentTrans;
        // Stores a spot only when the target changes, so standing still counts once; going to A, B
        // and A again makes three entries.
        if (spot && (visited.empty() || visited.back() != spot)) visited.push_back(spot);
    }
    EXPECT_GE(visited.size(), 3u);
    for (size_t i = 1; i < visited.size(); ++i)
        EXPECT_NE(visited[i], visited[i - 1]) << "never the spot it is at";
}
