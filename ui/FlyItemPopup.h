#pragma once
// The fly-item offer: a choice of items for the ragdoll to hold, through which the swipe then
// flings it. The very first opening ever is free and shows two tutorial hands in turn; every
// later choice costs a rewarded video. The chosen item is attached under the ragdoll's holder
// (Stickman::itemFlyRoot), and the level remembers it so a reload after a loss gives it back.
//
//   open:   free-or-video decided (and the free choice used up); video icons shown unless free;
//           hands hidden; btnClose at scale 0, growing to 1 over 0.25 s 5 s after the popup has
//           scaled in (2 s when not free); the first opening also starts the hand loop
//   hands:  0.25 s; hand 0 "be" (loop) 1.6 s; hand 0 "and", hidden; 0.25 s; hand 1 "be" 1.6 s;
//           hand 1 "and", hidden; again while the popup is showing, else both stay hidden
//   choose: free: attach at once; else the video, and attach only when it pays out
//   attach: copy under the holder, remember it, hold it, mark the level, "Use_Fly_Item", close
//
// A template that is missing or has no collider cannot be held: it is logged and nothing is
// charged or marked.

#include <memory>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/time/Routine.h"
#include "gameplay/IFlyItemPopup.h"
#include "ui/BasePopup.h"

namespace engine {
class GameObject;
class Image;
class PrefabAsset;
}  // namespace engine
class SkeletonGraphic;

class FlyItemPopup final : public BasePopup, public IFlyItemPopup {
public:
    static constexpr float kFirstCloseDelay = 5.0f;
    static constexpr float kCloseDelay = 2.0f;
    static constexpr float kCloseGrowTime = 0.25f;
    static constexpr float kHandGap = 0.25f;
    static constexpr float kHandShowTime = 1.6f;

    // Authored (layout).
    engine::GameObject* btnClose = nullptr;
    std::vector<engine::AssetPath> flyItems;  // the offered items' templates, by slot
    std::vector<engine::GameObject*> flyItemButtons;
    std::vector<engine::Image*> flyItemIcons;
    std::vector<engine::GameObject*> flyItemIconAds;
    std::vector<SkeletonGraphic*> handTutorial;

    // Runtime.
    bool isFirstOpen = false;
    engine::AssetPath currentFlyItem;  // template of the item chosen last; survives reloads
    bool isShowing = false;

    using BasePopup::OnClose;
    using BasePopup::OnOpen;
    void OnOpen() override;
    void OnClose() override;
    void OnItemClick(int ID);
    void UseFlyItem(int ID);
    void ActiveCurrentItemFly() override;
    void GetRandomFlyItems();
    void ShowHandTutorial();

    void Start() override;

private:
    void ShowCloseAndHands();
    engine::Routine HandLoop();
    void ShowHand(size_t index, bool isShown);
    // The template of slot `ID` when it can be held; logged and null otherwise.
    std::shared_ptr<const engine::PrefabAsset> UsableTemplate(int ID) const;
    // A copy of `item` in the current ragdoll's hand; false (logged) when there is none to hold it.
    bool Attach(const engine::AssetPath& item);
};
