/*
 * Copies the worn skin and hat from the store onto this object's sprites, images and skeletons.
 * OnEnable finds the skeletons and schedules UpdateData, and the skin event registered in Start
 * calls it again later. UpdateData reads the store afresh each time, so no worn item is remembered
 * here.
 */
#include "meta/ShopEventListener.h"

#include <set>
#include <string>

#include "core/EventDispacher.h"
#include "core/EventName.h"
#include "core/TaskUtil.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "meta/ItemSkin.h"
#include "meta/StoreController.h"
#include "ui/SkeletonGraphic.h"

namespace {

// Catalogue mistakes are reported once a run, not on every re-dress.
void LogMissingOnce(const std::string& what) {
    // The set lives for the whole run and is shared by all displays. Messages include the object's
    // path, so two objects lacking the same skin are each logged once.
    static std::set<std::string> logged;
    if (logged.insert(what).second) engine::LogError("ShopEventListener: " + what);
}

void Wear(engine::Skeleton& skeleton, const std::string& skinName, const std::string& owner) {
    if (skeleton.Data().FindSkin(skinName) < 0) {
        LogMissingOnce(owner + " has no skin '" + skinName + "'; shown without it");
        // Goes back to the default skin, or the previously worn one would stay on.
        skeleton.SetSkin("default");
        return;
    }
    skeleton.SetSkin(skinName);
}

bool HasAttachment(const engine::SkeletonData& data, int slot, const std::string& name) {
    for (const engine::SkeletonData::Attachment& attachment : data.Attachments)
        if (attachment.Slot == slot && attachment.Name == name) return true;
    return false;
}

void WearHat(engine::Skeleton& skeleton, int hatID, const std::string& owner) {
    const int slot = skeleton.Data().FindSlot("hat");
    if (slot < 0) {
        LogMissingOnce(owner + " has no slot 'hat'; no hat shown");
        return;
    }
    // HatID 3 asks for "hat/3". HatID 0, or a hat the skeleton lacks, ends as an empty name, which
    // takes off the hat worn before.
    std::string attachment = hatID == 0 ? std::string() : "hat/" + std::to_string(hatID);
    if (!attachment.empty() && !HasAttachment(skeleton.Data(), slot, attachment)) {
        LogMissingOnce(owner + " has no attachment '" + attachment + "' in slot 'hat'");
        attachment.clear();
    }
    skeleton.SetAttachment(slot, attachment);
}

}  // namespace

void ShopEventListener::Start() {
    engine::Ref<ShopEventListener> self(this);
    onSkinChanged = [self] {
        if (self) self->UpdateData();
    };
    EventDispacher::AddListener(EventName::On_Skin_Changed, onSkinChanged);
    isListening = true;
}

void ShopEventListener::OnDestroy() {
    // Start may not have run by the time the object is destroyed, so the listener is removed only
    // if it was added.
    if (isListening) EventDispacher::RemoveListener(EventName::On_Skin_Changed, onSkinChanged);
}

void ShopEventListener::OnEnable() {
    skeletonAnimation = GetGameObject().GetComponent<engine::SkeletonAnimation>();
    skeletonGraphic = GetGameObject().GetComponent<SkeletonGraphic>();
    engine::Ref<ShopEventListener> self(this);
    // The object can be destroyed or switched off during the delay. The Ref and the active test
    // cover both, and the next activation schedules a new dressing.
    TaskUtil::Delay(kDressDelay, [self] {
        if (self && self->GetGameObject().ActiveInHierarchy()) self->UpdateData();
    });
}

void ShopEventListener::UpdateData() {
    const StoreController* store = StoreController::instance;
    // Without a store the display keeps its present look until the next event or activation.
    if (!store) return;
    const std::string owner = GetGameObject().Path();
    if (const ItemSkin* skin = store->ItemInUse(ItemSkinType::ShopSkin)) {
        for (engine::SpriteRenderer* sprite : skinSprites)
            if (sprite) sprite->SetColor(skin->SkinColor);
        for (engine::Image* image : skinImages)
            if (image) image->SetColor(skin->SkinColor);
        // A head takes the tint above but not the skin name, since its skeleton shows only the
        // hat.
        if (!isHead && skeletonAnimation)
            Wear(skeletonAnimation->GetSkeleton(), skin->SkinName, owner);
        // A preview's body wears the skin too, so the store shows what the level will.
        if (!isHead && skeletonGraphic) Wear(skeletonGraphic->Skeleton(), skin->SkinName, owner);
    }
    if (!isHead) return;
    const ItemSkin* hat = store->ItemInUse(ItemSkinType::ShopHat);
    // With no hat item in use the slot is left as it is; only an item with HatID 0 clears it.
    if (!hat) return;
    if (skeletonAnimation) WearHat(skeletonAnimation->GetSkeleton(), hat->HatID, owner);
    if (skeletonGraphic) WearHat(skeletonGraphic->Skeleton(), hat->HatID, owner);
}
