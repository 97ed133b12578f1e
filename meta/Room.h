#pragma once
// A loaded room ("Room/Room_N"): its furniture, its character and the coins on its floor. The
// room popup loads it under its roomParent and destroys it on close or on a change of room.
//
//   start      a room the player's level does not open yet shows only its banner and stops;
//              otherwise items show their placed state and the character takes one of three
//              opening poses (wandering, idling, asleep); the floor gets its coins
//   each frame a press not over UI goes to the item under it (items the character attends
//              switch the character over), else to the floor (the character walks there);
//              every kCoinInterval seconds the floor gets its coins
//   coins      kMinutesPerCoin minutes since RoomCoinLastClaimed make one coin, kMaxCoins at
//              most per run; a pickup by the walking character ("MC") resets the clock

#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/assets/AssetPath.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "meta/RoomGroup.h"
#include "meta/RoomWalk.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace engine
class InputManager;
class RoomItem;

class Room : public engine::Component {
public:
    static constexpr float kWalkSpeed = 1.2f;
    static constexpr float kCoinInterval = 10.0f;
    static constexpr int kMinutesPerCoin = 5;
    static constexpr int kMaxCoins = 20;
    static constexpr int kCapFromMinutes = 105;  // 105 minutes and more drop kMaxCoins
    static constexpr engine::Vec2 kCoinSpread{0.5f, 0.2f};
    static constexpr int kLevelRoom2 = 30;
    static constexpr int kLevelRoom3 = 60;

    // Authored.
    int ID = 1;
    engine::GameObject* container = nullptr;
    std::vector<RoomItem*> items;
    InputManager* inputManager = nullptr;
    engine::AssetPath coinTemplate;  // prefab of one floor coin
    engine::SkeletonAnimation* Player = nullptr;
    std::vector<engine::Transform*> coinRandomTrans;
    std::vector<engine::Transform*> idlePos;
    std::vector<std::string> idleAnims;
    std::vector<engine::AssetPath> idleSounds;
    std::vector<std::string> moveAnims;
    std::vector<engine::AssetPath> moveSounds;
    std::string sleepAnim;
    engine::AssetPath sleepSounds;
    engine::Transform* sleepPos = nullptr;

    // Runtime.
    engine::Transform* currentTrans = nullptr;
    float timeToGenerateCoin = 0.0f;
    engine::Ref<RoomItem> currentItem;
    bool isLocked = false;

    // Coins a run drops after `minutes` whole minutes since the last pickup.
    static int CoinsForMinutes(long long minutes);

    void PlayerMoveTo(float speed, engine::Vec3 targetPos, Callback<> onCompleted);
    void PlayerMoveToNext();
    void ChangeItem(int itemID);
    std::vector<int> GetItemsIDInsideGroup(int itemID) const;
    std::vector<RoomItem*> GetItemsInsizeGroup(int itemID) const;
    RoomGroup GetRoomGroup(int itemID) const;
    RoomItem* FindItem(int itemID) const;
    void UpdateAllItem();
    void GenerateCoinIcon();
    void ClaimCoin(engine::Vec3 pos);
    // Authoring: numbers the items from 0 in list order.
    void GenerateID();
    // Floor coins lying now.
    int CoinCount() const;
    bool IsPlayerWalking() const { return walk.IsWalking(); }

    void Start() override;
    void Update() override;

private:
    bool CheckLevelLock();
    void PlayOpeningPose();
    void PlaceAtRandomIdle();
    void PlayLoop(const std::string& anim) const;
    void HandlePress();
    void OnItemTapped(RoomItem& item);
    void OnFloorTapped(engine::Vec2 at);

    RoomWalk walk;
    std::vector<engine::GameObject*> coins;
};
