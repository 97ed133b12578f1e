#pragma once
// One furniture item of a room. It is shown while its ID is placed (the room popup's
// ListRoomActives) and reacts to taps with any of its independent switches, in this order:
//
//   isShowHide     flips each object of objsShowHideTap
//   isSwapSprite   flips spriteRenderer between onSprite and offSprite
//   isChangeAnim   plays clickAnim once on the item's own skeleton (idleAnim loops otherwise)
//   isFocusAnim    the character walks to focusPos and loops focusAnim; with isChangeOrder the
//                  item draws just behind the character meanwhile
//   isPet          the pet stops and loops petLoveAnim; the character walks beside it and loops
//                  playerLovePetAnim
//
// OnNormal undoes what a tap left behind. A pet wanders between petIdlePos at 1 unit a second
// while it is shown and nobody attends it.

#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/assets/AssetPath.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "meta/RoomGroup.h"
#include "meta/RoomWalk.h"

namespace engine {
class GameObject;
class Renderer;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}  // namespace engine
class Room;

class RoomItem : public engine::Component {
public:
    static constexpr float kPetSpeed = 1.0f;
    static constexpr float kLoveDistance = 1.0f;  // how far beside the pet the character stands

    // Authored.
    int ID = 0;  // unique across the three rooms; equals its cell's CellID
    RoomGroup roomGroup = RoomGroup::Window;
    bool isShowHide = false;
    std::vector<engine::GameObject*> objsShowHideTap;
    bool isSwapSprite = false;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::AssetPath onSprite, offSprite;
    bool isChangeAnim = false;
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    std::string idleAnim, clickAnim;
    bool isFocusAnim = false;
    std::string focusAnim;
    engine::Transform* focusPos = nullptr;
    bool isChangeOrder = false;
    int originalOrder = 0;  // 0: not remembered yet
    bool isPet = false;
    std::vector<engine::Transform*> petIdlePos;
    engine::SkeletonAnimation* petSkeleton = nullptr;
    std::string petMoveAnim, petLoveAnim, playerLovePetAnim;
    engine::AssetPath soundChoose;

    // Runtime.
    Room* room = nullptr;
    engine::Transform* currentTrans = nullptr;  // the pet's current target

    void Initialize(Room& owner);
    void UpdateItemState();
    void Enable();
    void Disable();
    void OnChoose();
    void OnNormal();
    void PetMoveTo(engine::Vec3 targetPos, Callback<> onCompleted);
    void PetMoveToNext();
    bool IsAttendable() const { return isFocusAnim || isPet; }
    bool IsShown() const;

    void Update() override;
    bool WantsUpdates() const override { return true; }

private:
    void PlayChooseSound() const;
    void Focus();
    void LovePet();
    engine::Renderer* OrderRenderer() const;
    engine::Transform* PetTransform() const;

    RoomWalk petWalk;
};
