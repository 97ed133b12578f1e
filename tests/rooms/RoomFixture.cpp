/*
 * Starts the game at a fixed time, opens the room popup on a chosen room, and finds the room,
 * items and cells that tests act on. Lookups go through the popup's single instance, so they need
 * a started main menu, and those for the room or its items need an open room too. Taps go from
 * world to screen through the main camera.
 */
#include "tests/rooms/RoomFixture.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scenerender/Camera.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "meta/Room.h"
#include "meta/RoomCellView.h"
#include "meta/RoomItem.h"
#include "meta/RoomPopup.h"

void RoomFixture::SetUp() {
    LevelFlowTest::SetUp();
    DateTime::SetFakeNow(kNow);
}

void RoomFixture::TearDown() {
    LevelFlowTest::TearDown();
    // Cleared last, so the scene is still taken down under the fixed time.
    DateTime::SetFakeNow(std::nullopt);
}

void RoomFixture::OpenRoom(int ID, bool isCharacterStill) {
    StartOnMainMenu();
    Popup().SetRoomOpenID(ID);
    Popup().OnOpen();
    // Comes before the frame below, so the character never gets an update in which to walk.
    if (isCharacterStill && Popup().currentRoom && Popup().currentRoom->Player)
        Popup().currentRoom->Player->GetGameObject().SetActive(false);
    Frame();
}

RoomPopup& RoomFixture::Popup() const {
    return *RoomPopup::instance;
}

Room& RoomFixture::CurrentRoom() const {
    Room* room = RoomPopup::instance->currentRoom.Get();
    EXPECT_NE(room, nullptr);
    return *room;
}

RoomItem& RoomFixture::Item(int ID) const {
    RoomItem* item = CurrentRoom().FindItem(ID);
    EXPECT_NE(item, nullptr) << "item " << ID;
    return *item;
}

RoomCellView& RoomFixture::Cell(int ID) const {
    for (RoomCellView* cell : Popup().roomsCellView)
        if (cell->CellID == ID) return *cell;
    // The failure is recorded, and the first cell keeps the returned reference valid.
    ADD_FAILURE() << "no cell " << ID;
    return *Popup().roomsCellView.front();
}

void RoomFixture::TapWorld(engine::Vec2 world) {
    TapAt(engine::Camera::Main()->WorldToScreen(world));
}

void RoomFixture::TapItem(int ID) {
    // A little above the item's origin: a pet stands on its origin, its body above it.
    TapWorld(Item(ID).GetTransform().Position().xy() + engine::Vec2{0.0f, 0.25f});
}

void RoomFixture::RunUntilStill(float seconds) {
    for (int frame = 0; frame < seconds / kFrame && CurrentRoom().IsPlayerWalking(); ++frame)
        Frame();
}

engine::Vec3 RoomFixture::PlayerPosition() const {
    return CurrentRoom().Player->GetTransform().Position();
}
