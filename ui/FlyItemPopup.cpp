/*
 * Offers item templates by slot and puts the chosen one in the ragdoll's hand. A press goes
 * through OnItemClick, which checks the template and either proceeds at once on the first opening
 * or waits for a rewarded video; UseFlyItem then attaches a copy and, only on success, records the
 * choice and closes. ActiveCurrentItemFly takes a shorter path, attaching the remembered template
 * again. Buttons are bound to slot numbers and not to items, so GetRandomFlyItems can reorder
 * flyItems without rewiring them.
 */
#include "ui/FlyItemPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/LocalStorage.h"
#include "engine/anim/AnimationState.h"
#include "engine/assets/ComponentType.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"
#include "gameplay/Views.h"
#include "services/Bridge.h"
#include "ui/SkeletonGraphic.h"
#include "ui/UIWiring.h"

// [Sections] templates · opening and closing · hands · choosing and attaching

namespace {

// --- Templates ---

bool IsCollider(const engine::Component& component) {
    return dynamic_cast<const engine::Collider2D*>(&component) != nullptr;
}

// On the template's root, where the item's flight hears what it hits.
bool HasCollider(const engine::PrefabAsset& asset) {
    // A root that is itself a nested prefab has its components in that prefab's own root, one
    // level down.
    const engine::PrefabAsset::Node& root =
        asset.root.nested ? asset.root.nested->root : asset.root;
    return std::any_of(root.components.begin(), root.components.end(), [](const auto& component) {
        return component.type && component.type->Satisfies(&IsCollider);
    });
}

// The icon a template's FlyItem names, read from the asset without building it.
engine::AssetPath IconOf(const engine::PrefabAsset& asset) {
    const engine::PrefabAsset::Node& root =
        asset.root.nested ? asset.root.nested->root : asset.root;
    for (const auto& component : root.components) {
        if (!component.type || component.type->Name() != "FlyItem") continue;
        // Bindings refer to fields by index, so the name is resolved to an index once and then
        // compared.
        const int field = component.type->Fields().Find("itemSpr");
        for (const auto& binding : component.fields)
            if (static_cast<int>(binding.field) == field) return {binding.value.text};
    }
    // Reached when the root has no FlyItem or its itemSpr is not bound.
    return {};
}

void SendEvent(std::string_view name) {
    if (Bridge* bridge = Bridge::Instance()) bridge->SendEventToFirebase(name);
}

}  // namespace

void FlyItemPopup::Start() {
    for (size_t i = 0; i < flyItemButtons.size(); ++i) {
        engine::Ref<FlyItemPopup> self(this);
        const int slot = static_cast<int>(i);
        OnButtonClick(flyItemButtons[i], [self, slot] {
            if (self) self->OnItemClick(slot);
        });
    }
    OnButtonClick(btnClose, [self = engine::Ref<FlyItemPopup>(this)] {
        if (self) self->OnClose();
    });
}

std::shared_ptr<const engine::PrefabAsset> FlyItemPopup::UsableTemplate(int ID) const {
    const std::string slot = "FlyItemPopup: fly item " + std::to_string(ID);
    if (ID < 0 || static_cast<size_t>(ID) >= flyItems.size()) {
        engine::LogError(slot + " is not offered; nothing is used");
        return nullptr;
    }
    const engine::AssetPath& item = flyItems[static_cast<size_t>(ID)];
    auto asset = item.IsEmpty() ? nullptr : engine::Prefab::Load(item.path);
    if (!asset) {
        engine::LogError(slot + " has no template '" + item.path + "'; nothing is used");
        return nullptr;
    }
    if (!HasCollider(*asset)) {
        engine::LogError(slot + ": template '" + item.path +
                         "' has no collider on its root to fly with; nothing is used");
        return nullptr;
    }
    return asset;
}

// --- Opening and closing ---

void FlyItemPopup::OnOpen() {
    // The flag is read before it is cleared; the other way round no opening would count as the
    // first.
    isFirstOpen = LocalStorage::IsFirstOpenFlyItemPopup();
    LocalStorage::SetIsFirstOpenFlyItemPopup(false);
    // The close button and hands are hidden before the popup scales in; ShowCloseAndHands brings
    // them back from the callback given to the base.
    HideToGrow(btnClose);
    for (engine::GameObject* icon : flyItemIconAds)
        SetShown(icon, !isFirstOpen);
    for (size_t i = 0; i < handTutorial.size(); ++i)
        ShowHand(i, false);
    isShowing = true;
    engine::Ref<FlyItemPopup> self(this);
    BasePopup::OnOpen(
        [self] {
            if (self) self->ShowCloseAndHands();
        },
        nullptr);
}

void FlyItemPopup::ShowCloseAndHands() {
    GrowIn(btnClose, isFirstOpen ? kFirstCloseDelay : kCloseDelay, kCloseGrowTime);
    if (isFirstOpen) ShowHandTutorial();
}

void FlyItemPopup::OnClose() {
    isShowing = false;
    BasePopup::OnClose(nullptr);
}

// --- Hands ---

void FlyItemPopup::ShowHandTutorial() {
    // Stops a loop left from an earlier call, so two never drive the same hands. It also stops any
    // other routine of this component.
    StopAllRoutines();
    StartRoutine(HandLoop());
}

void FlyItemPopup::ShowHand(size_t index, bool isShown) {
    if (index < handTutorial.size() && handTutorial[index])
        SetShown(&handTutorial[index]->GetGameObject(), isShown);
}

engine::Routine FlyItemPopup::HandLoop() {
    for (;;) {
        for (size_t hand = 0; hand < 2; ++hand) {
            co_await engine::Wait(kHandGap);
            SkeletonGraphic* graphic = hand < handTutorial.size() ? handTutorial[hand] : nullptr;
            ShowHand(hand, true);
            if (graphic) graphic->AnimationState().SetAnimation(0, "be", true);
            co_await engine::Wait(kHandShowTime);
            if (graphic) graphic->AnimationState().SetAnimation(0, "and", false);
            ShowHand(hand, false);
        }
        // isShowing is read only after both hands have had their turn, so a round takes 2 x (0.25
        // + 1.6) = 3.7 s before the loop can end by itself.
        if (!isShowing) break;
    }
    ShowHand(0, false);
    ShowHand(1, false);
}

// Shuffles the offer: every item gets a fresh random key and the list is sorted by it; icon i
// then shows item i.
void FlyItemPopup::GetRandomFlyItems() {
    std::vector<std::pair<float, engine::AssetPath>> keyed;
    for (engine::AssetPath& item : flyItems)
        keyed.emplace_back(engine::Random::Shared().Value(), std::move(item));
    // Keys 0.7, 0.2 and 0.5 for items A, B and C give the order B, C, A. Only the keys are
    // compared, and equal keys keep their earlier order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        flyItems[i] = std::move(keyed[i].second);
    for (size_t i = 0; i < flyItems.size() && i < flyItemIcons.size(); ++i) {
        auto asset = flyItems[i].IsEmpty() ? nullptr : engine::Prefab::Load(flyItems[i].path);
        // A slot whose template does not load keeps the icon it already had.
        if (!asset || !flyItemIcons[i]) continue;
        flyItemIcons[i]->SetSprite(IconOf(*asset));
        flyItemIcons[i]->SetPreservingAspect(true);
    }
}

// --- Choosing and attaching ---

void FlyItemPopup::OnItemClick(int ID) {
    // The template is checked before the video starts, so none is watched for an item that cannot
    // be held.
    if (!isShowing || isClosing || !UsableTemplate(ID)) return;
    if (isFirstOpen) {
        UseFlyItem(ID);
        return;
    }
    engine::Ref<FlyItemPopup> self(this);
    if (Bridge* bridge = Bridge::Instance())
        bridge->ShowRewardedAd([self, ID] {
            if (self) self->UseFlyItem(ID);
        });
}

bool FlyItemPopup::Attach(const engine::AssetPath& item) {
    Level* level = CurrentLevel();
    Stickman* stickman = level ? level->stickman : nullptr;
    if (!stickman || !stickman->itemFlyRoot) {
        engine::LogWarning("FlyItemPopup: no ragdoll with a fly-item holder to take " + item.path);
        return false;
    }
    // Loaded before the held item is destroyed, so a failed load leaves the ragdoll's hand as it
    // was.
    auto asset = engine::Prefab::Load(item.path);
    if (!asset) return false;
    engine::GameObject& holder = stickman->itemFlyRoot->GetGameObject();
    // One item at a time: a new choice replaces the one held.
    for (engine::GameObject* held : holder.Children())
        GetScene().Destroy(held);
    if (!engine::Prefab::Instantiate(asset, GetScene(), &holder)) return false;
    // Called once the copy is under the holder, and not at all when instantiating fails.
    stickman->ActiveFlyItem();
    return true;
}

void FlyItemPopup::UseFlyItem(int ID) {
    // Checked again because a video may have run since the press.
    if (!UsableTemplate(ID)) return;
    const engine::AssetPath item = flyItems[static_cast<size_t>(ID)];
    if (!Attach(item)) return;
    // The path is kept rather than the slot, since a shuffle can move the item to another slot.
    currentFlyItem = item;
    Level::SetIsUsedItemFly(true);
    SendEvent("Use_Fly_Item");
    if (IPlayScreen* screen = PlayScreen()) screen->SetBoosterShown(Booster::FlyItem, false);
    OnClose();
}

// Gives the last chosen item back without a video, an event or a new mark on the level; before any
// choice the path is empty and nothing happens.
void FlyItemPopup::ActiveCurrentItemFly() {
    if (currentFlyItem.IsEmpty()) return;
    if (Attach(currentFlyItem))
        if (IPlayScreen* screen = PlayScreen()) screen->SetBoosterShown(Booster::FlyItem, false);
}
