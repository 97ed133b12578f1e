/*
 * Runs one loaded room: its character, its furniture and the coins on its floor. Start settles
 * whether the room is open, sets up the items and picks an opening pose; Update then moves the
 * walk on, handles presses and times the coin drops. Items and the floor both steer the character
 * through PlayerMoveTo, so a new walk replaces the one before. currentItem holds what the
 * character attends and currentTrans the last spot chosen for it. Callbacks that outlive a call
 * hold a Ref to the room, since it can be destroyed during a walk.
 */
#include "meta/Room.h"

#include <algorithm>

#include "audio/SoundController.h"
#include "core/DateTime.h"
#include "core/LocalStorage.h"
#include "engine/assets/Prefab.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/time/Clock.h"
#include "gameplay/InputManager.h"
#include "gameplay/InputUtil.h"
#include "gameplay/MovingZone.h"
#include "meta/RoomCoinCollision.h"
#include "meta/RoomItem.h"
#include "meta/RoomPopup.h"
#include "ui/UIController.h"

// [Sections] start · every frame · walking · items · coins

namespace {

// The upper bound is exclusive, so the result can index a list of count entries. The count must be
// at least 1; callers check for an empty list first.
int RandomIndex(size_t count) {
    return engine::Random::Shared().Range(0, static_cast<int>(count));
}

void PlayClip(const engine::AssetPath* clip) {
    if (!clip || clip->path.empty()) return;
    if (SoundController* sound = SoundController::instance) sound->PlayAudioClip(*clip);
}

// Returns null for an index outside the list, which lets a sound list be shorter than the
// animation list it goes with. The pointer is into the list itself and holds only until the list
// changes.
template <typename T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

}  // namespace

// --- Start ---

void Room::Start() {
    if (CheckLevelLock()) return;
    if (RoomPopup* popup = RoomPopup::instance) {
        popup->ShowHideUnlockLv30(false);
        popup->ShowHideUnlockLv60(false);
    }
    std::erase(items, nullptr);
    for (RoomItem* item : items) {
        // Initialize must come before UpdateItemState, because showing an item reads its room
        // pointer.
        item->Initialize(*this);
        item->UpdateItemState();
    }
    PlayOpeningPose();
    GenerateCoinIcon();
}

// A room the player's level does not open yet shows only its banner.
bool Room::CheckLevelLock() {
    const int level = LocalStorage::CurrentLevelID();
    const bool isRoom2Locked = ID == 2 && level < kLevelRoom2;
    const bool isRoom3Locked = ID == 3 && level < kLevelRoom3;
    isLocked = isRoom2Locked || isRoom3Locked;
    if (!isLocked) return false;
    if (container) container->SetActive(false);
    if (RoomPopup* popup = RoomPopup::instance) {
        if (isRoom2Locked) popup->ShowHideUnlockLv30(true);
        if (isRoom3Locked) popup->ShowHideUnlockLv60(true);
    }
    return true;
}

// Works on a copy, so empty entries are dropped without changing the authored idlePos.
void Room::PlaceAtRandomIdle() {
    std::vector<engine::Transform*> spots = idlePos;
    std::erase(spots, nullptr);
    if (spots.empty() || !Player) return;
    currentTrans = spots[RandomIndex(spots.size())];
    Player->GetTransform().SetPosition(currentTrans->Position());
}

void Room::PlayLoop(const std::string& anim) const {
    if (Player && !anim.empty()) Player->SetAnimation(0, anim, true);
}

void Room::PlayOpeningPose() {
    if (!Player) {
        engine::LogError("Room_" + std::to_string(ID) + ": no main character (field Player)");
        return;
    }
    // The range gives 0, 1 or 2, and 0 falls to the default case, which wanders.
    switch (engine::Random::Shared().Range(0, 3)) {
        case 1: {
            PlaceAtRandomIdle();
            // One index serves both lists, so the sound belongs to the animation. The max keeps
            // the range valid when idleAnims is empty.
            const int i = RandomIndex(std::max<size_t>(idleAnims.size(), 1));
            if (const std::string* anim = At(idleAnims, i)) PlayLoop(*anim);
            PlayClip(At(idleSounds, i));
            break;
        }
        case 2:
            if (sleepPos) {
                currentTrans = sleepPos;
                Player->GetTransform().SetPosition(sleepPos->Position());
            }
            PlayLoop(sleepAnim);
            PlayClip(&sleepSounds);
            break;
        default:
            PlaceAtRandomIdle();
            // PlaceAtRandomIdle has just set currentTrans, so the first walk leads to a different
            // spot.
            PlayerMoveToNext();
            break;
    }
}

// --- Every frame ---

void Room::Update() {
    // A locked room never ran its set-up, so it takes no presses and drops no coins.
    if (isLocked) return;
    if (Player) walk.Step(Player->GetTransform(), engine::Clock::Main().DeltaTime());
    if (engine::Input::GetPointerDown() && !InputUtil::CheckTouchUI()) HandlePress();
    if (timeToGenerateCoin < kCoinInterval) {
        timeToGenerateCoin += engine::Clock::Main().DeltaTime();
    } else {
        timeToGenerateCoin = 0.0f;
        GenerateCoinIcon();
    }
}

// An item wins over the floor beneath it, and a press that hits neither does nothing.
void Room::HandlePress() {
    const engine::Vec2 at = InputManager::MousePosToWorld().xy();
    if (RoomItem* item = InputManager::GetTouchObject<RoomItem>(at)) {
        OnItemTapped(*item);
    } else if (InputManager::GetTouchObject<MovingZone>(at)) {
        OnFloorTapped(at);
    }
}

void Room::OnItemTapped(RoomItem& item) {
    if (&item == currentItem.Get()) {
        // Tapping what the character already attends changes nothing.
        if (!item.IsAttendable()) item.OnChoose();
        return;
    }
    if (!item.IsAttendable()) {
        item.OnChoose();
        return;
    }
    // The old item goes back to rest before the new one is chosen. An item that cannot be attended
    // leaves currentItem alone, so the character stays with what it was doing.
    if (currentItem) currentItem->OnNormal();
    item.OnChoose();
    currentItem = &item;
}

void Room::OnFloorTapped(engine::Vec2 at) {
    engine::Ref<Room> self(this);
    PlayerMoveTo(kWalkSpeed, {at.x, at.y, 0.0f}, [self] {
        if (!self || self->idleAnims.empty()) return;
        self->PlayLoop(self->idleAnims[RandomIndex(self->idleAnims.size())]);
    });
    if (currentItem) currentItem->OnNormal();
    currentItem = nullptr;
}

// --- Walking ---

void Room::PlayerMoveTo(float speed, engine::Vec3 targetPos, Callback<> onCompleted) {
    // Without a character onCompleted is not run.
    if (!Player) return;
    walk.Stop();
    if (!moveAnims.empty()) {
        // The index is shared with moveSounds. The running sound is stopped first, so an idle or
        // sleep sound does not carry on into the walk.
        const int i = RandomIndex(moveAnims.size());
        if (SoundController* sound = SoundController::instance) sound->StopCurrentSound();
        PlayClip(At(moveSounds, i));
        PlayLoop(moveAnims[i]);
    }
    walk.Start(Player->GetTransform(), targetPos, speed, std::move(onCompleted));
}

// Each arrival calls this again, so the character wanders until another walk takes over. The
// current spot is left out: with spots A, B and C and the character at B, the next is A or C. With
// no other spot it stays put.
void Room::PlayerMoveToNext() {
    std::vector<engine::Transform*> others;
    for (engine::Transform* spot : idlePos)
        if (spot && spot != currentTrans) others.push_back(spot);
    if (others.empty()) return;
    currentTrans = others[RandomIndex(others.size())];
    engine::Ref<Room> self(this);
    PlayerMoveTo(kWalkSpeed, currentTrans->Position(), [self] {
        if (self) self->PlayerMoveToNext();
    });
}

// --- Items ---

RoomItem* Room::FindItem(int itemID) const {
    for (RoomItem* item : items)
        if (item && item->ID == itemID) return item;
    return nullptr;
}

// Leaves one item of the group showing. With items 3 and 4 both in Sofa, ChangeItem(4) enables 4
// and disables 3, while other groups are untouched.
void Room::ChangeItem(int itemID) {
    RoomItem* chosen = FindItem(itemID);
    if (!chosen) {
        engine::LogWarning("Room_" + std::to_string(ID) + ": no item " + std::to_string(itemID) +
                           " to place");
        return;
    }
    chosen->Enable();
    for (RoomItem* other : GetItemsInsizeGroup(itemID))
        other->Disable();
}

// The result includes itemID itself, unlike GetItemsInsizeGroup, which leaves it out.
std::vector<int> Room::GetItemsIDInsideGroup(int itemID) const {
    std::vector<int> ids;
    const RoomItem* item = FindItem(itemID);
    if (!item) return ids;
    for (const RoomItem* other : items)
        if (other && other->roomGroup == item->roomGroup) ids.push_back(other->ID);
    return ids;
}

std::vector<RoomItem*> Room::GetItemsInsizeGroup(int itemID) const {
    std::vector<RoomItem*> others;
    const RoomItem* item = FindItem(itemID);
    if (!item) return others;
    for (RoomItem* other : items)
        if (other && other != item && other->roomGroup == item->roomGroup) others.push_back(other);
    return others;
}

// An unknown ID also yields Window, so check FindItem first where the difference matters.
RoomGroup Room::GetRoomGroup(int itemID) const {
    const RoomItem* item = FindItem(itemID);
    return item ? item->roomGroup : RoomGroup::Window;
}

void Room::UpdateAllItem() {
    for (RoomItem* item : items)
        if (item) item->UpdateItemState();
}

// Empty entries use up no number. The popup's cells find items by CellID, so those have to match
// after renumbering.
void Room::GenerateID() {
    int next = 0;
    for (RoomItem* item : items)
        if (item) item->ID = next++;
}

// --- Coins ---

int Room::CoinsForMinutes(long long minutes) {
    if (minutes < 0) return 0;
    return minutes < kCapFromMinutes ? static_cast<int>(minutes / kMinutesPerCoin) : kMaxCoins;
}

void Room::GenerateCoinIcon() {
    const double minutes = DateTime::Now().TotalMinutesSince(LocalStorage::RoomCoinLastClaimed());
    const int count = CoinsForMinutes(static_cast<long long>(minutes));
    std::vector<engine::Transform*> anchors = coinRandomTrans;
    std::erase(anchors, nullptr);
    if (count < 1 || anchors.empty()) return;
    auto asset = engine::Prefab::Load(coinTemplate.path);
    if (!asset) return;  // the loader has said why
    engine::Random& random = engine::Random::Shared();
    for (int i = 0; i < count; ++i) {
        // Each coin draws its own anchor and offset. Around an anchor at (2, 1) it lands with x
        // from 1.5 to 2.5 and y from 0.8 to 1.2. Being a child of the room object lets CoinCount
        // find it.
        const engine::Vec3 anchor = anchors[RandomIndex(anchors.size())]->Position();
        engine::GameObject* coin = engine::Prefab::Instantiate(asset, GetScene(), &GetGameObject());
        if (!coin) return;
        coin->GetTransform().SetPosition(
            engine::Vec3{anchor.x + random.Range(-kCoinSpread.x, kCoinSpread.x),
                         anchor.y + random.Range(-kCoinSpread.y, kCoinSpread.y), anchor.z});
    }
}

// Any one pickup restarts the time for the whole room, so later runs drop nothing until
// kMinutesPerCoin minutes have passed.
void Room::ClaimCoin(engine::Vec3 pos) {
    if (UIController* ui = UI()) ui->StartFlyViewCoin(pos.xy(), 1, nullptr);
    LocalStorage::SetRoomCoinLastClaimed(DateTime::Now());
}

int Room::CoinCount() const {
    std::vector<RoomCoinCollision*> lying;
    GetGameObject().GetComponentsInChildren(lying, false);
    // A picked-up coin can still be among the children while its destruction is pending, so it is
    // left out of the count.
    return static_cast<int>(std::count_if(lying.begin(), lying.end(), [](const auto* coin) {
        return !coin->GetGameObject().IsPendingDestroy();
    }));
}
