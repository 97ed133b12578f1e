#pragma once
// The rooms screen: one room at a time above its furniture cells, sorted into group tabs, with
// left and right buttons between the three rooms. A cell buys its item (200 coins, a rewarded
// video, or free) and places it, replacing the rest of its group; owned items place for free.
// It owns the owned and placed ID lists (all rooms together), written through at every change,
// and the badges on the main menu's and the win screen's room buttons.
//
//   open   from the main menu (which closes) or the win screen (which hides with its level;
//          the camera goes to the level default); the close button grows in after 0.6 s;
//          room RoomOpenID loads
//   close  the room goes; the menu opens again, or the win screen and level come back with the
//          camera as it was, going on to the next level when OpenGameplayWhenClose is set

#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "ui/BaseUI.h"
#include "ui/IRoomPopup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class Room;
class RoomCellView;
class RoomGroupCellView;
class Win;

class RoomPopup : public BaseUI, public IRoomPopup {
public:
    static RoomPopup* instance;

    static constexpr const char* kRoomPath = "Room/Room_";
    static constexpr int kRoomCount = 3;
    static constexpr int kAllRoomsLevel = 30;
    static constexpr float kCloseButtonDelay = 0.5f;
    static constexpr float kCloseButtonGrowDelay = 0.1f;
    static constexpr float kCloseButtonGrowTime = 0.25f;
    static constexpr const char* kNotificationName = "roomNotification";

    // Authored.
    engine::GameObject* roomParent = nullptr;
    engine::Text* roomTittleText = nullptr;
    engine::GameObject* btnClose = nullptr;
    engine::GameObject* leftButton = nullptr;
    engine::GameObject* rightButton = nullptr;
    engine::GameObject* room1Tab = nullptr;
    engine::GameObject* room2Tab = nullptr;
    engine::GameObject* room3Tab = nullptr;
    engine::GameObject* unlockLv30 = nullptr;
    engine::GameObject* unlockLv60 = nullptr;
    // Badges on the room buttons of other screens; found by kNotificationName when not set.
    engine::GameObject* btnNotification = nullptr;
    engine::GameObject* btnNotificationWin = nullptr;
    std::vector<RoomGroupCellView*> roomGroups;  // every tab of the layout when not set
    std::vector<RoomCellView*> roomsCellView;    // every cell of the layout when not set

    // Runtime.
    std::vector<int> ListRoomActives;  // placed item IDs
    std::vector<int> ListRoomUnlocks;  // owned item IDs
    engine::Ref<Room> currentRoom;
    engine::Ref<engine::GameObject> currentRoomObject;
    int roomOpenID = 1;
    bool isOpenFromHome = false;
    bool isOpenFromWin = false;
    bool openGameplayWhenClose = false;
    float cameraSize = 0.0f;
    engine::Vec3 cameraPosition;

    void OnOpen() override;
    void OnClose() override;
    void OnBack() override { OnClickClose(); }
    void OnClickClose();
    void OnLeftButtonClick();
    void OnRightButtonClick();
    void OnToggleChange(bool isOn);
    void ChangeRoom(int ID);
    void ChangeItemOfRoom(RoomCellView& item, bool isChoose);
    void ShowHideUnlockLv30(bool isShow);
    void ShowHideUnlockLv60(bool isShow);
    void CheckNotifitaion(int coin);
    void InitializeData();
    void UpdateAllCells();
    bool IsOwned(int ID) const;
    bool IsPlaced(int ID) const;

    // What the win screen asks (IRoomPopup).
    bool IsUnlockAll() const override;
    int RoomOpenID() const override { return roomOpenID; }
    void SetRoomOpenID(int ID) override { roomOpenID = ID; }
    void SetOpenGameplayWhenClose(bool isOpen) override { openGameplayWhenClose = isOpen; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CollectViews();
    void FindBadges();
    void WireButtons();
    void PlugIntoScreens(bool isPlugged);
    void LoadLists();
    void DestroyRoom();
    void ShowCellPanels(int ID);
    void HideWinAndLevel(bool isHidden);
    void GrowCloseButton();

    bool isInitialized = false;
    Callback<int> coinListener;
};
