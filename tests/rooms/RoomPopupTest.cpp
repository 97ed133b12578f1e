// The room popup as a screen: first setup, buying and placing, badges, stepping between rooms,
// opening from the main menu and from the win screen, and damaged saves and assets.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/LocalStorage.h"
#include "core/PrefsCodec.h"
#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scenerender/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "meta/Room.h"
#include "meta/RoomCellView.h"
#include "meta/RoomItem.h"
#include "meta/RoomPopup.h"
#include "services/Bridge.h"
#include "tests/rooms/RoomFixture.h"
#include "ui/BasePopup.h"
#include "ui/MainMenu.h"
#include "ui/UIController.h"
#include "ui/Win.h"

namespace fs = std::filesystem;

namespace {

// Keeps the popup's cell order, because the stored lists are compared with it element by element.
std::vector<int> DefaultIDs() {
    std::vector<int> ids;
    for (const RoomCellView* cell : RoomPopup::instance->roomsCellView)
        if (cell->IsDefault) ids.push_back(cell->CellID);
    return ids;
}

bool Has(const std::vector<int>& list, int ID) {
    return std::find(list.begin(), list.end(), ID) != list.end();
}

}  // namespace

class RoomPopupTest : public RoomFixture {
protected:
    // Reads the file afresh on each call, so events written since the last one are included. A
    // file that does not exist yet reads as empty text.
    std::string Analytics() const {
        std::ifstream in(dataDir / "analytics.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Plays `level` from the main menu and wins it; returns with the win screen's buttons up.
    void WinLevel(int level) {
        UseLevel(level, "Plain");
        // Winning moves the game on to the next level, so that one needs a layout as well.
        UseLevel(level + 1, "Plain");
        LocalStorage::SetCurrentLevelID(level);
        StartOnMainMenu();
        PlayLevel(level);
        ReachGoal();
        // Bounded at 600 frames, so a win that never arrives fails the check below and does not
        // hang the run.
        for (int frame = 0; frame < 600 && UI().CurrentScreenName() != "Win"; ++frame)
            Frame();
        ASSERT_EQ(UI().CurrentScreenName(), "Win");
        Run(3.2f);
    }
    // Restarts the game over the same store.
    void Restart() {
        // The old scene must be gone before another starts; what LocalStorage holds is left alone
        // and is what the new start reads.
        scene->Quit();
        scene.reset();
        StartOnMainMenu();
    }
};

// --- First setup and the stored lists ---

TEST_F(RoomPopupTest, FirstSetupPlacesTheDefaultsOnce) {
    // Created before the first start and alive through the restart, so the count below covers
    // both.
    engine::LogCapture log;
    StartOnMainMenu();
    const std::vector<int> defaults = DefaultIDs();
    ASSERT_EQ(defaults.size(), 16u) << "one default item a group";
    EXPECT_EQ(LocalStorage::GetCurrentRoomActives(), defaults);
    EXPECT_EQ(LocalStorage::GetListRoomUnlocks(), defaults);

    LocalStorage::SetNumberOfCoin(200);
    Popup().SetRoomOpenID(1);
    Popup().OnOpen();
    Frame();
    // Swaps the default red sofa for the green one. The stored state now differs from the
    // defaults, so a second setup would show by putting the red sofa back.
    Cell(kSofaGreen).OnCellClick();
    Restart();
    auto setups = std::count_if(log.Records().begin(), log.Records().end(),
                                [](const auto& r) { return r.message == "First Room Setup"; });
    EXPECT_EQ(setups, 1);
    EXPECT_TRUE(Popup().IsPlaced(kSofaGreen)) << "the second start reads what the first stored";
    EXPECT_FALSE(Popup().IsPlaced(kSofaRed));
    EXPECT_TRUE(Popup().IsOwned(kSofaRed));
}

TEST_F(RoomPopupTest, DamagedListsAreCleanedWithoutLosingOwnedItems) {
    // Unknown IDs, a duplicate, and a placed item that the owned list forgot.
    LocalStorage::SetListRoomUnlocks({kSofaRed, 9999, kSofaGreen, kSofaGreen, -4});
    LocalStorage::SetListRoomActives({kSofaGreen, 7777, kTableWood});
    engine::LogCapture log;
    StartOnMainMenu();
    // Order is kept and the second green sofa dropped. The table, placed but missing from the
    // owned list, is added at the end: a placed item counts as owned.
    EXPECT_EQ(Popup().ListRoomUnlocks, (std::vector<int>{kSofaRed, kSofaGreen, kTableWood}));
    EXPECT_EQ(Popup().ListRoomActives, (std::vector<int>{kSofaGreen, kTableWood}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "item 9999, which no room has"));
    // Damaged lists are still lists from an earlier start, so the defaults must not be laid over
    // them.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "First Room Setup"));
}

TEST_F(RoomPopupTest, UnreadableStoredListLeavesThePopupUsable) {
    // Written past LocalStorage's own setter, so that its reader meets text it cannot decode. The
    // placed list comes up empty while the owned list, written properly below, survives.
    engine::Prefs::SetString(std::string(LocalStorage::CurrentRoomDataKey), "not base64 at all");
    LocalStorage::SetListRoomUnlocks({kSofaRed, kSofaGreen});
    // With no coins at all, the placement further down can succeed only if it is free.
    LocalStorage::SetNumberOfCoin(0);
    OpenRoom(1);
    EXPECT_TRUE(Popup().ListRoomActives.empty());
    EXPECT_TRUE(Popup().IsOwned(kSofaGreen));
    Cell(kSofaGreen).OnCellClick();
    EXPECT_TRUE(Popup().IsPlaced(kSofaGreen)) << "an owned item is placed again for free";
    EXPECT_TRUE(Item(kSofaGreen).IsShown());
}

// --- Buying and placing ---

struct BuyCase {
    int coins;
    bool isBought;
};

// Takes the parameter through WithParamInterface because the fixture already derives from the test
// base; TestWithParam would bring in a second one.
class RoomBuyTest : public RoomPopupTest, public ::testing::WithParamInterface<BuyCase> {};

// The two cases sit on either side of the price. With 200 coins the balance falls to 0 and the
// green sofa takes the red one's place; with 199 nothing is spent or swapped, and the coin shop
// opens.
TEST_P(RoomBuyTest, CoinCellCostsTwoHundred) {
    const BuyCase& c = GetParam();
    LocalStorage::SetNumberOfCoin(c.coins);
    OpenRoom(1);
    Cell(kSofaGreen).OnCellClick();
    EXPECT_EQ(LocalStorage::NumberOfCoin(), c.isBought ? c.coins - 200 : c.coins);
    EXPECT_EQ(Popup().IsOwned(kSofaGreen), c.isBought);
    EXPECT_EQ(Popup().IsPlaced(kSofaGreen), c.isBought);
    EXPECT_EQ(Popup().IsPlaced(kSofaRed), !c.isBought) << "one sofa at a time";
    EXPECT_EQ(Item(kSofaGreen).IsShown(), c.isBought);
    EXPECT_EQ(Item(kSofaRed).IsShown(), !c.isBought);
    EXPECT_EQ(Has(LocalStorage::GetListRoomUnlocks(), kSofaGreen), c.isBought) << "stored at once";
    // Expected in both cases: the event records the tap on a locked cell, not a completed
    // purchase.
    EXPECT_NE(Analytics().find("Room_Buy_Sofa"), std::string::npos);
    if (!c.isBought) {
        ASSERT_NE(UI().Find<BasePopup>("ShopCoinPopup"), nullptr);
        // Gives the shop time to open before the names of the open popups are read.
        Run(0.6f);
        const auto open = UI().OpenPopupNames();
        EXPECT_NE(std::find(open.begin(), open.end(), "ShopCoinPopup"), open.end());
    }
}

// Names the cases after their coins, so a failure reads as 199 or 200 and not as an index.
INSTANTIATE_TEST_SUITE_P(Coins, RoomBuyTest,
                         ::testing::Values(BuyCase{199, false}, BuyCase{200, true}),
                         [](const auto& info) { return std::to_string(info.param.coins); });

TEST_F(RoomPopupTest, VideoCellIsBoughtOnlyWhenTheVideoPays) {
    LocalStorage::SetNumberOfCoin(0);
    OpenRoom(1);
    // Holds the reward back, so the first tap must leave the cell locked even after a second has
    // passed.
    Bridge::Instance()->isLocalRewardGrantedAtOnce = false;
    Cell(kSofaLoveseat).OnCellClick();
    Run(1.0f);
    EXPECT_FALSE(Popup().IsOwned(kSofaLoveseat));
    EXPECT_TRUE(Popup().IsPlaced(kSofaRed));
    EXPECT_NE(Analytics().find("Room_Buy_Sofa"), std::string::npos) << "sent for the tap itself";

    // Now the reward arrives within the tap itself, which is why no frames are run before the
    // checks.
    Bridge::Instance()->isLocalRewardGrantedAtOnce = true;
    Cell(kSofaLoveseat).OnCellClick();
    EXPECT_TRUE(Popup().IsPlaced(kSofaLoveseat));
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 0);
}

TEST_F(RoomPopupTest, PlacingAnOwnedItemSwapsForFreeAndBothStayOwned) {
    LocalStorage::SetNumberOfCoin(450);
    OpenRoom(1);
    Cell(kSofaGreen).OnCellClick();
    Cell(kSofaRed).OnCellClick();
    Cell(kSofaRed).OnCellClick();  // placed: ignored
    // One purchase in three taps: 450 - 200 = 250. The red sofa is a default and so already owned;
    // going back to it costs nothing.
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 250);
    EXPECT_TRUE(Popup().IsPlaced(kSofaRed));
    EXPECT_FALSE(Popup().IsPlaced(kSofaGreen));
    EXPECT_TRUE(Popup().IsOwned(kSofaGreen));
    EXPECT_TRUE(Item(kSofaRed).IsShown());
    EXPECT_FALSE(Item(kSofaGreen).IsShown());
    const std::string events = Analytics();
    size_t buys = 0;
    // Each search starts one past the last match, so every occurrence is counted once and the loop
    // ends when none is left.
    for (size_t at = events.find("Room_Buy_"); at != std::string::npos;
         at = events.find("Room_Buy_", at + 1))
        ++buys;
    EXPECT_EQ(buys, 1u) << "only the tap on a locked cell is a purchase";
}

TEST_F(RoomPopupTest, CellLooksFollowPlacedOwnedAndLocked) {
    LocalStorage::SetNumberOfCoin(200);
    OpenRoom(1);
    // One cell of each look in the same group: placed, locked behind coins, and locked behind a
    // video.
    RoomCellView& placed = Cell(kSofaRed);
    RoomCellView& coin = Cell(kSofaGreen);
    RoomCellView& video = Cell(kSofaLoveseat);
    EXPECT_TRUE(placed.currentObj->ActiveSelf());
    EXPECT_EQ(placed.image->SpritePath().path, placed.currentSprite.path);
    EXPECT_TRUE(coin.lockObj->ActiveSelf());
    EXPECT_TRUE(coin.coinObj->ActiveSelf());
    EXPECT_FALSE(coin.videoObj->ActiveSelf());
    EXPECT_TRUE(video.videoObj->ActiveSelf());
    // Buying the green sofa changes two cells at once. The red one loses its placed mark and falls
    // back to the sprite of an owned item, not to the locked look.
    coin.OnCellClick();
    EXPECT_TRUE(coin.currentObj->ActiveSelf());
    EXPECT_FALSE(coin.lockObj->ActiveSelf());
    EXPECT_FALSE(placed.currentObj->ActiveSelf());
    EXPECT_EQ(placed.image->SpritePath().path, placed.unlockSprite.path);
}

TEST_F(RoomPopupTest, CellsOfARoomThatIsNotShownNeverTakeCoins) {
    // Far more than the price of 200, so it is the locked room and not a lack of coins that stops
    // the purchase.
    LocalStorage::SetNumberOfCoin(500);
    LocalStorage::SetCurrentLevelID(10);
    OpenRoom(2);  // locked at level 10
    Cell(kSinkVanity).OnCellClick();
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 500);
    EXPECT_FALSE(Popup().IsOwned(kSinkVanity));
}

TEST_F(RoomPopupTest, CellNamingNoItemOfItsRoomBuysNothing) {
    LocalStorage::SetNumberOfCoin(500);
    OpenRoom(1);
    RoomCellView& stray = Cell(kSofaGreen);
    // Changed after the room has opened, so the cell is still on screen but its ID matches no
    // item. The reference is kept because Cell could no longer find it under the old ID.
    stray.CellID = 999;
    engine::LogCapture log;
    stray.OnCellClick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cell 999 names no item of room 1"));
    // The item has to be looked up before coins are taken; otherwise the 200 would be gone with
    // nothing to show for them.
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 500);
    EXPECT_FALSE(Popup().IsOwned(999));
    EXPECT_TRUE(Popup().IsPlaced(kSofaRed));
}

// --- Badges and everything owned ---

TEST_F(RoomPopupTest, BadgesShowFromTwoHundredCoinsWhileSomethingIsLocked) {
    LocalStorage::SetNumberOfCoin(199);
    StartOnMainMenu();
    ASSERT_NE(Popup().btnNotification, nullptr);
    ASSERT_NE(Popup().btnNotificationWin, nullptr);
    EXPECT_FALSE(Popup().btnNotification->ActiveSelf());
    // 199 + 1 reaches the threshold of 200 and the -1 below falls under it again, so both badges
    // must switch in both directions without the popup being opened.
    Controller().OnCoinChanged(1, false);
    EXPECT_TRUE(Popup().btnNotification->ActiveSelf()) << "every coin change checks";
    EXPECT_TRUE(Popup().btnNotificationWin->ActiveSelf());
    Controller().OnCoinChanged(-1, false);
    EXPECT_FALSE(Popup().btnNotificationWin->ActiveSelf());
}

TEST_F(RoomPopupTest, EverythingOwnedLooksAtRoomOneBelowLevelThirty) {
    StartOnMainMenu();
    std::vector<int> room1, all;
    for (const RoomCellView* cell : Popup().roomsCellView) {
        all.push_back(cell->CellID);
        if (cell->RoomID == 1) room1.push_back(cell->CellID);
    }
    // Set straight on the popup: every cell of room 1 is owned and no other, which is complete at
    // level 29 and incomplete at 30.
    Popup().ListRoomUnlocks = room1;
    LocalStorage::SetCurrentLevelID(29);
    EXPECT_TRUE(Popup().IsUnlockAll());
    LocalStorage::SetCurrentLevelID(30);
    EXPECT_FALSE(Popup().IsUnlockAll()) << "room 3 counts from level 30";
    Popup().ListRoomUnlocks = all;
    EXPECT_TRUE(Popup().IsUnlockAll());
    // The level is still 30 and the coins are plentiful, yet the badge stays hidden because
    // nothing is left to buy.
    Popup().CheckNotifitaion(5000);
    EXPECT_FALSE(Popup().btnNotification->ActiveSelf());
}

// --- Screen ---

TEST_F(RoomPopupTest, StepsStayWithinTheThreeRooms) {
    LocalStorage::SetCurrentLevelID(70);
    OpenRoom(1);
    EXPECT_FALSE(Popup().leftButton->ActiveSelf());
    EXPECT_TRUE(Popup().rightButton->ActiveSelf());
    // Indexed by the number of steps taken, so the first entry is the room opened at the start.
    // The last title appears twice because the third step tries to leave room 3 and must stay
    // there.
    const char* titles[] = {"LIVING ROOM", "BATHROOM", "BEDROOM", "BEDROOM"};
    for (int step = 1; step <= 3; ++step) {
        Popup().OnRightButtonClick();
        Frame();
        // Gives 2, 3, 3 for the three steps.
        const int ID = std::min(step + 1, 3);
        EXPECT_EQ(CurrentRoom().ID, ID);
        EXPECT_EQ(Popup().roomTittleText->GetText(), titles[step]);
        EXPECT_EQ(IsShown("RoomPopup/Room" + std::to_string(ID) + "Tab"), true);
    }
    EXPECT_TRUE(Popup().leftButton->ActiveSelf());
    EXPECT_FALSE(Popup().rightButton->ActiveSelf());
    // Two steps lead from room 3 back to room 1; the third checks that the popup stops there. No
    // frame runs in between, so quick taps in a row are covered as well.
    for (int step = 0; step < 3; ++step)
        Popup().OnLeftButtonClick();
    Frame();
    EXPECT_EQ(CurrentRoom().ID, 1);
    EXPECT_EQ(Find("Rooms")->Children().size(), 1u) << "the room before is gone";
}

TEST_F(RoomPopupTest, OpenedFromTheMainMenuAndClosedBackToIt) {
    StartOnMainMenu();
    Tap("MainMenu/btnRoom");
    Run(1.0f);
    EXPECT_EQ(UI().CurrentScreenName(), "RoomPopup");
    EXPECT_FALSE(MainMenu::instance->IsOpen());
    EXPECT_EQ(CurrentRoom().ID, 1);
    // Opened under the curtain at 0.45 s; the close button grows from 0.6 to 0.85 s after that.
    EXPECT_EQ(Popup().btnClose->GetTransform().LocalScale().x, 0.0f);
    // The first second ended 0.55 s after the opening, just before the button starts to grow.
    // Another 0.4 s makes 0.95 s, past the end of its growth.
    Run(0.4f);
    EXPECT_EQ(Popup().btnClose->GetTransform().LocalScale().x, 1.0f);
    Popup().OnClickClose();
    EXPECT_EQ(UI().CurrentScreenName(), "MainMenu");
    Frame();
    EXPECT_TRUE(Find("Rooms")->Children().empty());
}

TEST_F(RoomPopupTest, OpeningClosingAndSwitchingRoomsLeavesNothingBehind) {
    LocalStorage::SetCurrentLevelID(70);
    // A last claim three hours back leaves coins to collect, so their objects take part in the
    // count as well.
    LocalStorage::SetRoomCoinLastClaimed(kNow.AddHours(-3));
    StartOnMainMenu();
    Frame();
    // Taken once the menu has settled for a frame. The first round is already held to this number,
    // so a visit may not leave even one object behind, not even something kept for reuse.
    const size_t before = scene->ObjectCount();
    for (int round = 0; round < 5; ++round) {
        Popup().SetRoomOpenID(1);
        Popup().OnOpen();
        Run(0.2f);
        Popup().OnRightButtonClick();
        Run(0.2f);
        Popup().OnRightButtonClick();
        Run(0.2f);
        Popup().OnClickClose();
        Run(1.0f);  // the coins' flights land
        EXPECT_EQ(scene->ObjectCount(), before) << "round " << round;
    }
}

TEST_F(RoomPopupTest, MissingRoomAssetLeavesThePopupUsable) {
    // The rooms folder of this test lacks Room_2.
    fs::remove(assetRoot / "Room");
    // remove takes away the entry itself and follows no link, so the shipped rooms stay untouched.
    // A real folder replaces it and links to the source files one by one, leaving out Room_2.json.
    fs::create_directory(assetRoot / "Room");
    for (const auto& entry : fs::directory_iterator(testsupport::SourceDir() / "assets/Room"))
        if (entry.path().filename() != "Room_2.json")
            fs::create_directory_symlink(entry.path(),
                                         assetRoot / "Room" / entry.path().filename());
    // Without this, a Room_2 read earlier in the same process could still be served from memory
    // and the missing file would go unnoticed.
    engine::Prefab::ClearCache();
    LocalStorage::SetCurrentLevelID(70);
    LocalStorage::SetNumberOfCoin(500);
    engine::LogCapture log;
    OpenRoom(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Room/Room_2"));
    // The popup must bear having no current room: the title still follows the chosen ID, a cell
    // tap spends nothing, and stepping right reaches room 3.
    EXPECT_EQ(Popup().currentRoom.Get(), nullptr);
    EXPECT_EQ(Popup().roomTittleText->GetText(), "BATHROOM");
    Cell(kSinkVanity).OnCellClick();
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 500) << "nothing to buy into";
    Popup().OnRightButtonClick();
    Frame();
    EXPECT_EQ(CurrentRoom().ID, 3);
    Popup().OnClickClose();
    EXPECT_EQ(UI().CurrentScreenName(), "MainMenu");
}

// --- From the win screen ---

TEST_F(RoomPopupTest, WinWithEnoughCoinsOpensTheRoomsAndCloseGoesOnToTheNextLevel) {
    WinLevel(5);
    Controller().SetTotalCoinEarned(300);
    engine::Camera& camera = *engine::Camera::Main();
    // Read while the win screen is still up, before the popup touches the camera.
    const float zoomed = camera.OrthographicSize();
    Win& win = *UI().Find<Win>("Win");
    win.OnClickNextLevel();
    Run(1.5f);
    ASSERT_EQ(UI().CurrentScreenName(), "RoomPopup");
    EXPECT_TRUE(Popup().openGameplayWhenClose);
    EXPECT_TRUE(Popup().isOpenFromWin);
    // The rooms take over the view: the win screen's container and the finished level are hidden,
    // and the camera returns to its default size.
    EXPECT_FALSE(win.container->ActiveSelf());
    EXPECT_FALSE(Controller().currentLevel->GetGameObject().ActiveSelf());
    EXPECT_EQ(camera.OrthographicSize(), Controller().defaultOrthoSize);
    EXPECT_TRUE(LocalStorage::FirstOpenRoom());
    // Gives the size check above its meaning: had the win left the camera at its default, that
    // check would pass without a reset.
    EXPECT_NE(zoomed, Controller().defaultOrthoSize);

    Popup().OnClickClose();
    Frame();
    EXPECT_EQ(UI().CurrentScreenName(), "GamePlay");
    // Closing skips the win screen, because openGameplayWhenClose was set, and starts the level
    // after the won one: 5 + 1.
    EXPECT_EQ(Controller().currentLevelID, 6);
    EXPECT_EQ(camera.OrthographicSize(), Controller().defaultOrthoSize) << "the next level's";
}

TEST_F(RoomPopupTest, WinRoomButtonComesBackToTheWinScreen) {
    WinLevel(5);
    engine::Camera& camera = *engine::Camera::Main();
    // Size and position are both kept, since closing has to bring back the exact view of the win.
    const float zoomed = camera.OrthographicSize();
    const engine::Vec3 at = camera.GetTransform().Position();
    Tap("Win/btnRoom");
    Run(1.5f);
    ASSERT_EQ(UI().CurrentScreenName(), "RoomPopup");
    // This flag is what separates the two ways in from the win screen: the next-level button sets
    // it and closing goes on to play, while the room button leaves it off and closing returns
    // here.
    EXPECT_FALSE(Popup().openGameplayWhenClose);
    Popup().OnClickClose();
    EXPECT_EQ(UI().CurrentScreenName(), "Win");
    EXPECT_TRUE(UI().Find<Win>("Win")->container->ActiveSelf());
    // Closing must undo what opening did, so the container, the level and the camera are checked
    // one after another.
    EXPECT_TRUE(Controller().currentLevel->GetGameObject().ActiveSelf());
    EXPECT_EQ(camera.OrthographicSize(), zoomed);
    EXPECT_EQ(camera.GetTransform().Position().x, at.x);
    EXPECT_EQ(Controller().currentLevelID, 6) << "still the won level's next";
}

TEST_F(RoomPopupTest, FirstWinOfLevelThirtyOpensTheBathroomWhateverTheCoins) {
    WinLevel(30);
    // With no coins earned, the coin rule cannot be what opens the rooms; the win of level 30 has
    // to do it alone.
    Controller().SetTotalCoinEarned(0);
    UI().Find<Win>("Win")->OnClickNextLevel();
    Run(1.5f);
    ASSERT_EQ(UI().CurrentScreenName(), "RoomPopup");
    EXPECT_EQ(CurrentRoom().ID, 2);
    EXPECT_FALSE(CurrentRoom().isLocked) << "the stored level is 31 by now";
    EXPECT_FALSE(IsShown("RoomPopup/unlockLv30"));
    // The visit is recorded in the store, which is how a later win can tell that it is not the
    // first.
    EXPECT_TRUE(LocalStorage::OpenRoomAtLV30());
}
