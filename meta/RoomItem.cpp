/*
 * Controls one piece of furniture or a pet: whether it shows, how it answers a tap and how it
 * returns to rest. The room calls OnChoose on a tap and OnNormal when the character turns
 * elsewhere, while Enable and Disable follow what is placed. The authored flags can be combined,
 * and each adds its own effect in those calls. Focus and LovePet send the character over with the
 * room's PlayerMoveTo and finish in its arrival callback. A pet walks by itself through petWalk,
 * which Update moves on.
 */
#include "meta/RoomItem.h"

#include <algorithm>

#include "audio/SoundController.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "meta/Room.h"
#include "meta/RoomPopup.h"

namespace {

void PlayClip(const engine::AssetPath& clip) {
    if (clip.path.empty()) return;
    if (SoundController* sound = SoundController::instance) sound->PlayAudioClip(clip);
}

void Loop(engine::SkeletonAnimation* skeleton, const std::string& anim) {
    if (skeleton && !anim.empty()) skeleton->SetAnimation(0, anim, true);
}

}  // namespace

void RoomItem::Initialize(Room& owner) {
    room = &owner;
}

bool RoomItem::IsShown() const {
    return GetGameObject().ActiveSelf();
}

// With no popup the item counts as not placed and is hidden.
void RoomItem::UpdateItemState() {
    const RoomPopup* popup = RoomPopup::instance;
    if (popup && popup->IsPlaced(ID)) {
        Enable();
    } else {
        Disable();
    }
}

void RoomItem::Enable() {
    // Activation comes first, because PetMoveToNext starts no walk for a hidden item.
    GetGameObject().SetActive(true);
    if (isSwapSprite && spriteRenderer) spriteRenderer->SetSprite(onSprite);
    if (isChangeAnim) Loop(skeletonAnimation, idleAnim);
    if (isPet && !petIdlePos.empty()) {
        currentTrans =
            petIdlePos[engine::Random::Shared().Range(0, static_cast<int>(petIdlePos.size()))];
        // The pet is put on the chosen spot at once, and PetMoveToNext then picks a different one
        // to walk to.
        if (currentTrans) PetTransform()->SetPosition(currentTrans->Position());
        PetMoveToNext();
    }
    // The character was attending the item this one replaces: it leaves.
    if (room && room->currentItem && room->currentItem->roomGroup == roomGroup)
        room->PlayerMoveToNext();
}

void RoomItem::Disable() {
    petWalk.Stop();
    GetGameObject().SetActive(false);
}

void RoomItem::PlayChooseSound() const {
    PlayClip(soundChoose);
}

void RoomItem::OnChoose() {
    if (isShowHide)
        for (engine::GameObject* object : objsShowHideTap)
            if (object) object->SetActive(!object->ActiveSelf());
    // The path of the sprite now showing tells the state, so each tap flips between onSprite and
    // offSprite. With isFocusAnim the sound is left to Focus, which plays it when the character
    // arrives.
    if (isSwapSprite && spriteRenderer) {
        const bool isOn = spriteRenderer->SpritePath() == onSprite.path;
        spriteRenderer->SetSprite(isOn ? offSprite : onSprite);
        if (!isFocusAnim) PlayChooseSound();
    }
    if (isChangeAnim && skeletonAnimation && !clickAnim.empty()) {
        skeletonAnimation->SetAnimation(0, clickAnim, false);
        PlayChooseSound();
    }
    if (isFocusAnim) Focus();
    if (isPet) LovePet();
}

// Can be null when the object has no renderer at all; callers check.
engine::Renderer* RoomItem::OrderRenderer() const {
    if (spriteRenderer) return spriteRenderer;
    return GetGameObject().GetComponent<engine::Renderer>();
}

void RoomItem::Focus() {
    if (!room || !room->Player || !focusPos) return;
    engine::Transform& player = room->Player->GetTransform();
    // A tween still running on the character's transform would pull against the new walk.
    engine::TweenManager::Main().KillTweensOf(&player);
    engine::Renderer* renderer = OrderRenderer();
    if (isChangeOrder && renderer && originalOrder == 0) originalOrder = renderer->SortingOrder();
    engine::Ref<RoomItem> self(this);
    room->PlayerMoveTo(Room::kWalkSpeed, focusPos->Position(), [self] {
        if (!self || !self->room || !self->room->Player) return;
        Loop(self->room->Player, self->focusAnim);
        self->PlayChooseSound();
        engine::Renderer* order = self->OrderRenderer();
        // One below the character's order draws the item just behind it: with the character at 10
        // the item gets 9. OnNormal sets originalOrder again.
        if (self->isChangeOrder && order)
            order->SetSortingOrder(self->room->Player->SortingOrder() - 1);
    });
}

void RoomItem::LovePet() {
    if (!room || !room->Player || !petSkeleton) return;
    // The pet stops and shows its love animation right away, while the character's own starts only
    // on arrival. The pet walks again after OnNormal.
    petWalk.Stop();
    Loop(petSkeleton, petLoveAnim);
    engine::Transform& player = room->Player->GetTransform();
    engine::TweenManager::Main().KillTweensOf(&player);
    const engine::Transform& pet = *PetTransform();
    const engine::Vec3 at = pet.Position();
    // The sign of the pet's x scale picks the side: negative sends the character to the left of
    // the pet, otherwise to the right.
    const float side = pet.LocalScale().x < 0.0f ? -kLoveDistance : kLoveDistance;
    engine::Ref<RoomItem> self(this);
    room->PlayerMoveTo(Room::kWalkSpeed, {at.x + side, at.y, at.z}, [self] {
        if (!self || !self->room || !self->room->Player) return;
        engine::Transform& man = self->room->Player->GetTransform();
        engine::Vec2 scale = man.LocalScale();
        // Only the sign of the x scale changes, never the size: with the pet at a positive scale,
        // a character at 0.4 or -0.4 ends at -0.4.
        const float size = std::abs(scale.x);
        scale.x = self->PetTransform()->LocalScale().x > 0.0f ? -size : size;
        man.SetLocalScale(scale);
        Loop(self->room->Player, self->playerLovePetAnim);
        self->PlayChooseSound();
    });
}

// Rest means extra objects hidden, onSprite showing and the idle animation looping, whatever the
// number of taps before.
void RoomItem::OnNormal() {
    if (isShowHide || isFocusAnim)
        for (engine::GameObject* object : objsShowHideTap)
            if (object) object->SetActive(false);
    if (isSwapSprite && spriteRenderer) spriteRenderer->SetSprite(onSprite);
    if (isChangeAnim) Loop(skeletonAnimation, idleAnim);
    if (isChangeOrder && isFocusAnim)
        if (engine::Renderer* renderer = OrderRenderer()) renderer->SetSortingOrder(originalOrder);
    if (isPet) PetMoveToNext();
}

// --- The pet ---

engine::Transform* RoomItem::PetTransform() const {
    // The pet's skeleton may sit on an object of its own; without one the item itself is moved.
    return petSkeleton ? &petSkeleton->GetTransform() : &GetTransform();
}

void RoomItem::PetMoveTo(engine::Vec3 targetPos, Callback<> onCompleted) {
    petWalk.Stop();
    Loop(petSkeleton, petMoveAnim);
    petWalk.Start(*PetTransform(), targetPos, kPetSpeed, std::move(onCompleted));
}

// Keeps the pet roaming: each arrival picks a new spot other than the current one. It ends when
// the item is hidden or no other spot exists.
void RoomItem::PetMoveToNext() {
    std::vector<engine::Transform*> others;
    for (engine::Transform* pos : petIdlePos)
        if (pos && pos != currentTrans) others.push_back(pos);
    if (others.empty()) return;
    currentTrans = others[engine::Random::Shared().Range(0, static_cast<int>(others.size()))];
    // A hidden item still gets a new currentTrans but does not set off.
    if (!IsShown()) return;
    engine::Ref<RoomItem> self(this);
    PetMoveTo(currentTrans->Position(), [self] {
        if (self) self->PetMoveToNext();
    });
}

void RoomItem::Update() {
    petWalk.Step(*PetTransform(), engine::Clock::Main().DeltaTime());
}
