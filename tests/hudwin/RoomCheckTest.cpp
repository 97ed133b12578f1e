// Where Next leads under the curtain: the room screen or the next level, by the stored level,
// the coins earned since the room last opened and the room flags.

#include "tests/hudwin/WinFixture.h"
#include "ui/IRoomPopup.h"

namespace {

// Takes the place of the room screen: the test sets its state before Next and afterwards reads how
// often it was opened and for which room.
class FakeRoomPopup : public IRoomPopup {
public:
    bool isUnlockAll = false;
    int roomOpenID = 1;
    int openCount = 0;
    bool isOpenGameplayWhenClose = false;

    bool IsUnlockAll() const override { return isUnlockAll; }
    int RoomOpenID() const override { return roomOpenID; }
    void SetRoomOpenID(int id) override { roomOpenID = id; }
    void OnOpen() override {
        ++openCount;
        isOpenGameplayWhenClose = false;  // as the room screen does on opening
    }
    // Counts only when called after OnOpen, which clears the flag. Next with the two calls swapped
    // would fail the check for true.
    void SetOpenGameplayWhenClose(bool isOpen) override { isOpenGameplayWhenClose = isOpen; }
};

struct RoomCase {
    const char* name;
    int storedLevel;  // after the win
    int coinsBefore;  // TotalCoinEarned when Next is pressed, the win's 50 included
    // True once the rooms have opened before; the rows then need 500 coins instead of 250.
    bool isFirstOpenRoom;
    bool isRoom30Opened;
    bool isRoom60Opened;
    bool isUnlockAll;
    bool hasRoomScreen;
    bool expectOpen;
    int expectRoom;  // RoomOpenID afterwards (starts at 1)
};

// A stored level of 31 or 61 means that level 30 or 60 has been won. The level 30 step needs no
// coins but works once; the level 60 rows have it already used up, so that it can't answer for
// them, and they open at 250 but not at 0. The last two rows have coins enough, so only the
// unlocked rooms or the absent screen keeps them shut.
const RoomCase kRoomCases[] = {
    {"FewCoins", 10, 200, false, false, false, false, true, false, 1},
    {"FirstTimeAt250", 10, 250, false, false, false, false, true, true, 1},
    {"LaterBelow500", 10, 450, true, false, false, false, true, false, 1},
    {"LaterAt500", 10, 500, true, false, false, false, true, true, 1},
    {"Level30OpensRoom2WhateverTheCoins", 31, 0, true, false, false, false, true, true, 2},
    {"Level30OnlyOnce", 31, 0, true, true, false, false, true, false, 1},
    {"Level60NeedsTheCoins", 61, 0, false, true, false, false, true, false, 1},
    {"Level60WithCoinsOpensRoom3", 61, 250, false, true, false, false, true, true, 3},
    {"EveryRoomUnlocked", 10, 1000, false, false, false, true, true, false, 1},
    {"NoRoomScreen", 31, 1000, false, false, false, false, false, false, 1},
};

}  // namespace

class RoomCheckTest : public WinFixture, public ::testing::WithParamInterface<RoomCase> {
protected:
    // A member, so it outlasts the test body while the win screen holds a pointer to it.
    FakeRoomPopup room;
};

TEST_P(RoomCheckTest, NextOpensTheRoomScreenOrTheNextLevel) {
    const RoomCase& c = GetParam();
    UseLevel(6, "Plain");
    UseLevel(7, "Plain");
    StartOnMainMenu();
    WinLevel(6, 6);
    Run(3.2f);
    room.isUnlockAll = c.isUnlockAll;
    WinScreen().roomPopup = c.hasRoomScreen ? &room : nullptr;
    // The case is set up only after WinLevel, which stores a level of its own and adds the win's
    // coins to the count.
    LocalStorage::SetCurrentLevelID(c.storedLevel);
    LocalStorage::SetFirstOpenRoom(c.isFirstOpenRoom);
    LocalStorage::SetOpenRoomAtLV30(c.isRoom30Opened);
    LocalStorage::SetOpenRoomAtLV60(c.isRoom60Opened);
    Controller().SetTotalCoinEarned(c.coinsBefore);

    WinScreen().OnClickNextLevel();
    Run(1.5f);

    EXPECT_EQ(room.openCount, c.expectOpen ? 1 : 0);
    EXPECT_EQ(room.roomOpenID, c.expectRoom);
    if (c.expectOpen) {
        EXPECT_TRUE(room.isOpenGameplayWhenClose);
        EXPECT_TRUE(LocalStorage::FirstOpenRoom());
        EXPECT_EQ(Controller().TotalCoinEarned(), 0);
        // Only the opening of room 2 sets the level 30 flag. FirstTimeAt250 opens room 1 and must
        // leave it false.
        EXPECT_EQ(LocalStorage::OpenRoomAtLV30(), c.isRoom30Opened || c.expectRoom == 2);
        EXPECT_EQ(LocalStorage::OpenRoomAtLV60(), c.isRoom60Opened || c.expectRoom == 3);
    } else {
        EXPECT_EQ(UI().CurrentScreenName(), "GamePlay");
        EXPECT_EQ(LocalStorage::FirstOpenRoom(), c.isFirstOpenRoom);
        EXPECT_EQ(LocalStorage::OpenRoomAtLV60(), c.isRoom60Opened);
    }
}

// The row names become test names, so each must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Cases, RoomCheckTest, ::testing::ValuesIn(kRoomCases),
                         [](const auto& info) { return std::string(info.param.name); });
