/*
 * Keeps two ID lists, owned and placed, loaded once and stored again by ChangeItemOfRoom, and
 * redraws the cells and badges from them. Start must gather the cells before anything else,
 * because wiring, loading and the badge test all walk them. OnOpen notes the camera and the screen
 * it came from, and OnClose reads both back to return there. ChangeRoom swaps the room prefab in
 * between, so at most one room is loaded at a time.
 */
#include "meta/RoomPopup.h"

#include <algorithm>
#include <string>

#include "audio/SoundController.h"
#include "core/EventDispacher.h"
#include "core/EventName.h"
#include "core/LocalStorage.h"
#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scenerender/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "gameplay/Views.h"
#include "meta/Room.h"
#include "meta/RoomCellView.h"
#include "meta/RoomGroupCellView.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"
#include "ui/Win.h"

// [Sections] life cycle · the two lists · opening and closing · rooms · cells and badges

RoomPopup* RoomPopup::instance = nullptr;

namespace {

constexpr float kCameraZ = -10.0f;
// Indexed by room ID minus 1, so it needs kRoomCount entries in room order.
constexpr const char* kTitles[] = {"LIVING ROOM", "BATHROOM", "BEDROOM"};

bool Contains(const std::vector<int>& list, int ID) {
    return std::find(list.begin(), list.end(), ID) != list.end();
}

Win* WinScreen() {
    return UI() ? UI()->Find<Win>("Win") : nullptr;
}

BaseUI* MainMenuScreen() {
    return UI() ? UI()->Find<BaseUI>("MainMenu") : nullptr;
}

// The level default: the rooms are drawn for it, whatever the last screen left the camera at.
void ResetCamera() {
    engine::Camera* camera = engine::Camera::Main();
    const GameController* controller = Controller();
    if (!camera || !controller) return;
    camera->SetOrthographicSize(controller->defaultOrthoSize);
    camera->GetTransform().SetPosition(engine::Vec3{0.0f, 0.0f, kCameraZ});
}

// Falls back to the room asked for at opening when no Room is loaded, so the arrow buttons still
// have a number to count from.
int CurrentID(const RoomPopup& popup) {
    return popup.currentRoom ? popup.currentRoom->ID : popup.RoomOpenID();
}

}  // namespace

// --- Life cycle ---

void RoomPopup::Awake() {
    if (!instance) instance = this;
    // The listener goes through the static pointer rather than this, so a coin event with no popup
    // registered does nothing.
    coinListener = [](int coins) {
        if (instance) instance->CheckNotifitaion(coins);
    };
    EventDispacher::AddListener<int>(EventName::On_Coin_Changed, coinListener);
}

void RoomPopup::OnDestroy() {
    EventDispacher::RemoveListener<int>(EventName::On_Coin_Changed, coinListener);
    PlugIntoScreens(false);
    // A second popup that never became the instance leaves the first one's registration in place.
    if (instance == this) instance = nullptr;
}

// The order matters: the toggles come from CollectViews, the lists are checked against its cells,
// and the last call needs both the badges and the lists. That call sets the badges' first state,
// which would otherwise wait for the next coin change.
void RoomPopup::Start() {
    CollectViews();
    FindBadges();
    WireButtons();
    PlugIntoScreens(true);
    InitializeData();
    CheckNotifitaion(LocalStorage::NumberOfCoin());
}

void RoomPopup::CollectViews() {
    if (roomGroups.empty()) GetGameObject().GetComponentsInChildren(roomGroups, true);
    if (roomsCellView.empty()) GetGameObject().GetComponentsInChildren(roomsCellView, true);
    // Null slots go here so that the later loops can use each entry without a check.
    std::erase(roomGroups, nullptr);
    std::erase(roomsCellView, nullptr);
    for (RoomCellView* cell : roomsCellView)
        cell->popup = this;
}

// The badges sit on the room buttons of the main menu and the win screen.
void RoomPopup::FindBadges() {
    // The path starts at the screen's own object: a screen object named Win gives
    // "Win/roomNotification". A screen that is not found gives null, and SetShown is then handed a
    // null badge.
    auto badgeOf = [](const BaseUI* screen) -> engine::GameObject* {
        if (!screen) return nullptr;
        engine::Scene& scene = screen->GetScene();
        return scene.FindByNamePath(screen->GetGameObject().Name() + "/" + kNotificationName);
    };
    if (!btnNotification) btnNotification = badgeOf(MainMenuScreen());
    if (!btnNotificationWin) btnNotificationWin = badgeOf(WinScreen());
}

void RoomPopup::WireButtons() {
    OnButtonClick(btnClose, this, &RoomPopup::OnClickClose);
    OnButtonClick(leftButton, this, &RoomPopup::OnLeftButtonClick);
    OnButtonClick(rightButton, this, &RoomPopup::OnRightButtonClick);
    // The toggles keep this listener, so it holds a Ref and does nothing once the popup is gone.
    engine::Ref<RoomPopup> self(this);
    for (RoomGroupCellView* group : roomGroups)
        if (group->toggle)
            group->toggle->OnValueChanged().AddListener([self](bool isOn) {
                if (self) self->OnToggleChange(isOn);
            });
}

void RoomPopup::PlugIntoScreens(bool isPlugged) {
    if (Win* win = WinScreen()) {
        if (isPlugged) {
            // Unplugging below clears the pointer only while it still names this popup, so another
            // popup plugged in since keeps its place.
            win->roomPopup = this;
        } else if (win->roomPopup == this) {
            win->roomPopup = nullptr;
        }
    }
    UIController* ui = UI();
    if (!ui) return;
    MenuActions& actions = ui->menuActions;
    if (!isPlugged) {
        actions.openRoom = nullptr;
        actions.checkRoomNotification = nullptr;
        return;
    }
    engine::Ref<RoomPopup> self(this);
    actions.openRoom = [self](int ID) {
        if (!self) return;
        // The ID is set first because OnOpen loads whatever roomOpenID holds.
        self->SetRoomOpenID(ID);
        self->OnOpen();
    };
    actions.checkRoomNotification = [self](int coins) {
        if (self) self->CheckNotifitaion(coins);
    };
}

// --- The two lists ---

void RoomPopup::InitializeData() {
    // Runs once; a second call would replace the lists in memory with the stored ones.
    if (isInitialized) return;
    isInitialized = true;
    if (LocalStorage::FirstSetupRoom()) {
        ListRoomActives.clear();
        for (const RoomCellView* cell : roomsCellView)
            if (cell->IsDefault) ListRoomActives.push_back(cell->CellID);
        LocalStorage::SetListRoomActives(ListRoomActives);
        // Default items start both owned and placed, which sets up the rule that each placed item
        // is also owned.
        ListRoomUnlocks = ListRoomActives;
        LocalStorage::SetListRoomUnlocks(ListRoomUnlocks);
        engine::LogInfo("First Room Setup");
    } else {
        LoadLists();
    }
    // Used here to bring the groups and cells in line with the lists just filled; the argument is
    // ignored.
    OnToggleChange(false);
    roomOpenID = 1;
}

// Stored lists come back as they were written, less what no cell knows; a placed item that is
// not owned (a damaged save) becomes owned rather than vanish.
void RoomPopup::LoadLists() {
    auto known = [this](int ID) {
        return std::any_of(roomsCellView.begin(), roomsCellView.end(),
                           [ID](const RoomCellView* cell) { return cell->CellID == ID; });
    };
    // Keeps the stored order and drops repeats silently. With cells 5 and 7, a stored {5, 99, 5,
    // 7} becomes {5, 7} with one warning for 99.
    auto keepKnown = [&known](std::vector<int> list, const char* what) {
        std::vector<int> kept;
        for (int ID : list) {
            if (!known(ID)) {
                engine::LogWarning(std::string("RoomPopup: the ") + what + " items name item " +
                                   std::to_string(ID) + ", which no room has; skipped");
            } else if (!Contains(kept, ID)) {
                kept.push_back(ID);
            }
        }
        return kept;
    };
    ListRoomUnlocks = keepKnown(LocalStorage::GetListRoomUnlocks(), "owned");
    ListRoomActives = keepKnown(LocalStorage::GetCurrentRoomActives(), "placed");
    // Runs after both lists are filtered, so an ID that no cell knows cannot become owned this
    // way.
    for (int ID : ListRoomActives)
        if (!Contains(ListRoomUnlocks, ID)) ListRoomUnlocks.push_back(ID);
}

bool RoomPopup::IsOwned(int ID) const {
    return Contains(ListRoomUnlocks, ID);
}

bool RoomPopup::IsPlaced(int ID) const {
    return Contains(ListRoomActives, ID);
}

// --- Opening and closing ---

void RoomPopup::OnOpen() {
    // Saved before ResetCamera overwrites both values; OnClose puts them back.
    if (engine::Camera* camera = engine::Camera::Main()) {
        cameraSize = camera->OrthographicSize();
        cameraPosition = camera->GetTransform().Position();
    }
    // Every opening clears openGameplayWhenClose too, so SetOpenGameplayWhenClose takes effect
    // only when called after this.
    isOpenFromHome = isOpenFromWin = openGameplayWhenClose = false;
    BaseUI* menu = MainMenuScreen();
    Win* win = WinScreen();
    // At most one of the two flags is set, and the menu wins if both screens are open. With
    // neither open, closing brings no screen back.
    if (menu && menu->IsOpen()) {
        isOpenFromHome = true;
    } else if (win && win->IsOpen()) {
        isOpenFromWin = true;
    }
    ResetCamera();
    BaseUI::OnOpen();
    if (isOpenFromHome) menu->OnClose();
    if (isOpenFromWin) HideWinAndLevel(true);
    GrowCloseButton();
    ChangeRoom(roomOpenID);
}

// The button starts at scale 0, waits 0.5 s, then a further 0.1 s, and grows for 0.25 s, reaching
// full size about 0.85 s after opening. Older tweens on it are killed first, or one still running
// could fight the new scale.
void RoomPopup::GrowCloseButton() {
    if (!btnClose) return;
    engine::Transform& button = btnClose->GetTransform();
    auto& tweens = engine::TweenManager::Main();
    tweens.KillTweensOf(&button);
    button.SetLocalScale(0.0f);
    engine::Ref<RoomPopup> self(this);
    tweens
        .DelayedCall(kCloseButtonDelay,
                     [self] {
                         if (!self || !self->btnClose) return;
                         engine::TweenManager::Main()
                             .Scale(self->btnClose->GetTransform(), 1.0f, kCloseButtonGrowTime)
                             .SetDelay(kCloseButtonGrowDelay);
                     })
        .SetLink(*this);
}

// The win screen is not closed: only its container is switched off, so the same call with false
// restores it. OnClose relies on that pairing.
void RoomPopup::HideWinAndLevel(bool isHidden) {
    if (Win* win = WinScreen(); win && win->container) win->container->SetActive(!isHidden);
    if (Level* level = CurrentLevel()) level->GetGameObject().SetActive(!isHidden);
}

void RoomPopup::OnClickClose() {
    OnClose();
}

void RoomPopup::OnClose() {
    BaseUI::OnClose();
    DestroyRoom();
    // The camera comes back first: going on to the next level sets its own.
    if (engine::Camera* camera = engine::Camera::Main(); camera && cameraSize > 0.0f) {
        camera->SetOrthographicSize(cameraSize);
        camera->GetTransform().SetPosition(cameraPosition);
    }
    if (isOpenFromHome) {
        if (BaseUI* menu = MainMenuScreen()) menu->OnOpen();
    } else if (isOpenFromWin) {
        HideWinAndLevel(false);
        if (Win* win = WinScreen()) {
            // The win screen comes back through its container and not through its own OnOpen, so
            // the UI controller is told here. NextLevel runs last, once the screen and level are
            // visible again.
            if (UI()) UI()->OnScreenOpened(*win);
            if (openGameplayWhenClose) win->NextLevel();
        }
    }
    // Cleared so that a second close does not open the menu or the win screen again.
    isOpenFromHome = isOpenFromWin = false;
    // Passing false hides both unlock panels and leaves the tabs alone.
    ShowHideUnlockLv30(false);
    if (SoundController* sound = SoundController::instance) sound->StopCurrentSound();
}

// --- Rooms ---

void RoomPopup::DestroyRoom() {
    if (currentRoomObject) GetScene().Destroy(currentRoomObject.Get());
    currentRoomObject = nullptr;
    // ChangeRoom compares against this pointer, so it must be cleared for the same room to load
    // again at the next opening.
    currentRoom = nullptr;
}

void RoomPopup::ChangeRoom(int ID) {
    // Asking for the loaded room changes nothing, which also makes the arrows harmless at either
    // end.
    if (currentRoom && currentRoom->ID == ID) return;
    DestroyRoom();
    const std::string path = kRoomPath + std::to_string(ID);
    // A missing or broken room leaves the popup usable, with only the room's panel and title.
    if (engine::GameObject* object =
            engine::Prefab::Instantiate(engine::Prefab::Load(path), GetScene(), roomParent)) {
        currentRoomObject = object;
        currentRoom = object->GetComponent<Room>();
        if (!currentRoom) engine::LogError(path + ": the room's root has no Room component");
    }
    UpdateAllCells();
    ShowCellPanels(ID);
    // The clamp keeps the index inside kTitles: ID 7 becomes 3 and reads entry 2.
    SetText(roomTittleText, kTitles[std::clamp(ID, 1, kRoomCount) - 1]);
}

void RoomPopup::ShowCellPanels(int ID) {
    for (engine::GameObject* tab : {room1Tab, room2Tab, room3Tab})
        SetShown(tab, false);
    // Any ID other than 1 or 2 shows the third tab.
    SetShown(ID == 1 ? room1Tab : ID == 2 ? room2Tab : room3Tab, true);
    SetShown(leftButton, ID != 1);
    SetShown(rightButton, ID == 1 || ID == 2);
}

void RoomPopup::OnLeftButtonClick() {
    // Stops at room 1: from 1 the result is max(0, 1) = 1.
    ChangeRoom(std::max(CurrentID(*this) - 1, 1));
}

void RoomPopup::OnRightButtonClick() {
    ChangeRoom(std::min(CurrentID(*this) + 1, kRoomCount));
}

// The two unlock panels exclude each other. Showing one hides the room tabs, but hiding it does
// not bring them back; ShowCellPanels does that when ChangeRoom next loads a room.
void RoomPopup::ShowHideUnlockLv30(bool isShow) {
    SetShown(unlockLv30, isShow);
    SetShown(unlockLv60, false);
    if (isShow)
        for (engine::GameObject* tab : {room1Tab, room2Tab, room3Tab})
            SetShown(tab, false);
}

void RoomPopup::ShowHideUnlockLv60(bool isShow) {
    SetShown(unlockLv60, isShow);
    SetShown(unlockLv30, false);
    if (isShow)
        for (engine::GameObject* tab : {room1Tab, room2Tab, room3Tab})
            SetShown(tab, false);
}

// --- Cells and badges ---

void RoomPopup::OnToggleChange(bool /*isOn*/) {
    // Every group is told, not just the one that changed, so a single listener serves all the
    // toggles.
    for (RoomGroupCellView* group : roomGroups)
        group->HandleToggle();
    UpdateAllCells();
    if (SoundController* sound = SoundController::instance) sound->PlayAudioClip(sound->mainButton);
}

void RoomPopup::UpdateAllCells() {
    for (RoomCellView* cell : roomsCellView)
        cell->UpdateUI();
}

// Makes the item owned if it was not, then places it. No coins are taken here. Both guards come
// before the first list change, so a cell of another room, or one whose item the room lacks,
// leaves the lists and storage untouched.
void RoomPopup::ChangeItemOfRoom(RoomCellView& item, bool isChoose) {
    Room* room = currentRoom.Get();
    if (!room || room->ID != item.RoomID) return;
    if (!room->FindItem(item.CellID)) {
        engine::LogWarning("RoomPopup: cell " + std::to_string(item.CellID) + " names no item of " +
                           kRoomPath + std::to_string(room->ID) + "; nothing placed");
        return;
    }
    if (!IsOwned(item.CellID)) {
        ListRoomUnlocks.push_back(item.CellID);
        LocalStorage::SetListRoomUnlocks(ListRoomUnlocks);
    }
    // If the group call returns 4, 5 and 6 while 5 is placed, choosing 6 erases 5 and then adds 6,
    // leaving one placed item from those three.
    for (int ID : room->GetItemsIDInsideGroup(item.CellID))
        std::erase(ListRoomActives, ID);
    ListRoomActives.push_back(item.CellID);
    LocalStorage::SetListRoomActives(ListRoomActives);
    // Comes after the list update because an item is shown according to ListRoomActives. With
    // isChoose false, only the lists, cells and badges change.
    if (isChoose) room->ChangeItem(item.CellID);
    UpdateAllCells();
    // Owning one more item can complete the set and turn the badges off even when the coin count
    // stays the same.
    CheckNotifitaion(LocalStorage::NumberOfCoin());
}

bool RoomPopup::IsUnlockAll() const {
    const bool isAllRooms = LocalStorage::CurrentLevelID() >= kAllRoomsLevel;
    return std::all_of(roomsCellView.begin(), roomsCellView.end(), [&](const RoomCellView* cell) {
        // Below kAllRoomsLevel only room 1 has to be complete: at level 12 an unowned cell of room
        // 2 passes, at level 30 it does not.
        return (!isAllRooms && cell->RoomID != 1) || IsOwned(cell->CellID);
    });
}

void RoomPopup::CheckNotifitaion(int coin) {
    // Reaching the price exactly is enough, and the badges stay off once IsUnlockAll holds,
    // however many coins there are.
    const bool isShown = coin >= RoomCellView::kCoinPrice && !IsUnlockAll();
    SetShown(btnNotification, isShown);
    SetShown(btnNotificationWin, isShown);
}
