#pragma once
// The room popup in the real game scene: opened on a room from the main menu, with the calendar
// fixed at kNow so floor coins follow the test's clock, and helpers to tap the world and cells.

#include <string>

#include "core/DateTime.h"
#include "engine/math/Vector.h"
#include "tests/levelflow/LevelFlowScene.h"

class Room;
class RoomCellView;
class RoomItem;
class RoomPopup;

class RoomFixture : public LevelFlowTest {
protected:
    static inline const DateTime kNow = DateTime::FromTicks(
        DateTime::FromParts(2027, 1, 4, 12, 0, 0).Ticks(), DateTime::Kind::Local, 60);

    // Item IDs of the shipped rooms.
    static constexpr int kSofaRed = 3, kSofaGreen = 4, kSofaLoveseat = 5;
    static constexpr int kTableWood = 6, kShelfBooks = 9, kTvRetro = 12, kCatID = 18;
    static constexpr int kSinkVanity = 104;

    void SetUp() override;
    void TearDown() override;

    // The main menu, then the popup on room `ID` once the room has started; with a still
    // character its walking picks up no coin.
    void OpenRoom(int ID, bool isCharacterStill = false);
    RoomPopup& Popup() const;
    Room& CurrentRoom() const;
    RoomItem& Item(int ID) const;
    RoomCellView& Cell(int ID) const;
    // A real press and release at a world point, through the UI ray cast.
    void TapWorld(engine::Vec2 world);
    void TapItem(int ID);
    // Runs until the character stops walking (at most `seconds`).
    void RunUntilStill(float seconds = 10.0f);
    engine::Vec3 PlayerPosition() const;
};
