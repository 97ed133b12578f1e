// The UI ray cast: which graphic takes the pointer, and the over-UI flag it feeds.

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/ui/UITestSupport.h"

namespace uitest {
namespace {

// Two overlapping 200×200 images at the screen centre: `below` first, `above` its later sibling.
class Raycast : public UIScene {
protected:
    Raycast() {
        below = MakeImage("below", nullptr, {.sizeDelta = {200, 200}});
        above = MakeImage("above", nullptr, {.sizeDelta = {200, 200}});
        Idle();
    }
    // A miss comes back as null, so a test can compare the result with an object or with nullptr
    // in one line.
    GameObject* HitAt(Vec2 at) {
        Graphic* g = ui->Raycast(at);
        return g ? &g->GetGameObject() : nullptr;
    }

    static constexpr Vec2 kCentre{540, 960};
    GameObject* below = nullptr;
    GameObject* above = nullptr;
};

// Both images span 440..640 by 860..1060 on screen, so the centre lies in both and (10, 10) in
// neither. Moving `above` to index 0 makes `below` the later sibling. No frame runs between the
// move and the second cast, so the cast has to read the hierarchy as it stands.
TEST_F(Raycast, TheLaterSiblingIsOnTop) {
    EXPECT_EQ(HitAt(kCentre), above);
    above->SetSiblingIndex(0);
    EXPECT_EQ(HitAt(kCentre), below);
    EXPECT_EQ(HitAt({10, 10}), nullptr);
}

TEST_F(Raycast, AHigherSortingOrderWinsOverHierarchyOrder) {
    GameObject* front = scene.CreateObject("front");
    front->AddComponent<RectTransform>();
    // `front` has no parent, so this canvas stands beside the fixture's one. An order of 5 beats
    // that canvas and -1 loses to it, which makes the popup win first and drop out of the way
    // later.
    front->AddComponent<Canvas>(CanvasDef{.sortingOrder = 5});
    GameObject* popup = MakeImage("popup", front, {.sizeDelta = {50, 50}});
    EXPECT_EQ(HitAt(kCentre), popup);
    front->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(HitAt(kCentre), above);

    // A nested canvas that overrides sorting lifts its subtree the same way.
    auto* nested =
        below->AddComponent<Canvas>(CanvasDef{.sortingOrder = 3, .isSortingOverridden = true});
    // `front` is at -1 by now, so the contest is between the two images. `below` wins through its
    // canvas although it is the earlier sibling, and clearing the override hands the order back to
    // the hierarchy.
    EXPECT_EQ(HitAt(kCentre), below);
    nested->SetSortingOverridden(false);
    EXPECT_EQ(HitAt(kCentre), above);
}

TEST_F(Raycast, PassesOverWhatCannotTakeThePointer) {
    // Each row changes the top image and then puts it back, because the rows share one scene and
    // the next one needs `above` on top again. The lambdas capture nothing, which is what lets
    // them convert to plain function pointers.
    struct Case {
        const char* what;
        void (*apply)(GameObject* above);
        void (*undo)(GameObject* above);
    };
    const Case cases[] = {
        {"inactive object", [](GameObject* o) { o->SetActive(false); },
         [](GameObject* o) { o->SetActive(true); }},
        {"disabled image", [](GameObject* o) { o->GetComponent<Image>()->SetEnabled(false); },
         [](GameObject* o) { o->GetComponent<Image>()->SetEnabled(true); }},
        {"not a raycast target",
         [](GameObject* o) { o->GetComponent<Image>()->SetRaycastTarget(false); },
         [](GameObject* o) { o->GetComponent<Image>()->SetRaycastTarget(true); }},
        {"group that lets the pointer through",
         [](GameObject* o) {
             // The undo step keeps the added group and just turns blocking on, so the row also
             // shows that a blocking group leaves its image hittable.
             o->AddComponent<CanvasGroup>(CanvasGroupDef{.isBlockingRaycasts = false});
         },
         [](GameObject* o) { o->GetComponent<CanvasGroup>()->SetBlockingRaycasts(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply(above);
        EXPECT_EQ(HitAt(kCentre), below);
        c.undo(above);
        EXPECT_EQ(HitAt(kCentre), above);
    }
}

TEST_F(Raycast, AGroupThatLetsThePointerThroughCoversItsWholeSubtree) {
    // The panel has a rect but no graphic, so it can't be hit itself. Whatever the group changes
    // shows up through the child.
    GameObject* panel = MakeRect("panel", nullptr, {.sizeDelta = {400, 400}});
    GameObject* child = MakeImage("child", panel, {.sizeDelta = {100, 100}});
    EXPECT_EQ(HitAt(kCentre), child);
    panel->AddComponent<CanvasGroup>(CanvasGroupDef{.isBlockingRaycasts = false});
    EXPECT_EQ(HitAt(kCentre), above);
    // A transparent group still blocks: only the flag lets the pointer through.
    panel->GetComponent<CanvasGroup>()->SetBlockingRaycasts(true);
    panel->GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_EQ(HitAt(kCentre), child);
}

TEST_F(Raycast, HitsFollowTheRotatedShapeAndMasks) {
    // Rotated by 45 degrees, the square reaches 100 * sqrt(2), about 141, from the centre along
    // each axis. The corner point has 95 + 95 = 190, beyond 141 and so outside, while 130 along x
    // is inside although the unrotated half width is 100.
    above->GetTransform().SetLocalRotation(45);
    // Inside the unrotated square's corner, outside the diamond.
    EXPECT_EQ(HitAt({540 + 95, 960 + 95}), below);
    EXPECT_EQ(HitAt({540 + 130, 960}), above);

    GameObject* viewport = MakeRect("viewport", nullptr, {.sizeDelta = {100, 100}});
    viewport->AddComponent<RectMask2D>();
    GameObject* wide = MakeImage("wide", viewport, {.sizeDelta = {600, 600}});
    EXPECT_EQ(HitAt(kCentre), wide);
    // 120 from the centre is within the wide image's half width of 300 but beyond the mask's 50,
    // so the masked part must not take the hit. It falls to the diamond, which reaches 141 there.
    EXPECT_EQ(HitAt({540 + 120, 960}), above);
}

TEST_F(Raycast, ThePointerOverUIFlagFollowsThePointer) {
    // Input keeps a pointer to this fixture's member, so the test must clear it before it ends.
    // The checks in between are EXPECTs, which carry on after a failure, so the reset is still
    // reached.
    Input::SetState(&pointer);
    MoveTo(kCentre);
    EXPECT_TRUE(pointer.IsOverUI());
    EXPECT_TRUE(UISystem::IsPointerOverUI());
    EXPECT_TRUE(Input::IsPointerOverUI());
    MoveTo({10, 10});
    EXPECT_FALSE(pointer.IsOverUI());
    EXPECT_FALSE(UISystem::IsPointerOverUI());
    Input::SetState(nullptr);
}

TEST_F(Raycast, ScreenPositionsOfObjectsByNamePath) {
    GameObject* win =
        MakeRect("Win", nullptr, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    // The button is anchored to the bottom centre and raised by 200. Layout y grows upwards and
    // screen y downwards, hence 1920 - 200 = 1720 on screen, with x at half of 1080.
    MakeImage("btnNextLevel", win,
              {.anchorMin = {0.5f, 0},
               .anchorMax = {0.5f, 0},
               .sizeDelta = {300, 120},
               .anchoredPosition = {0, 200}});
    // The path starts below the canvas, so "Canvas" is not part of it. An unknown name and an
    // inactive ancestor both give an empty result.
    std::optional<Vec2> at = ui->ScreenPositionOf("Win/btnNextLevel");
    ASSERT_TRUE(at.has_value());
    EXPECT_NEAR(at->x, 540, 1e-3);
    EXPECT_NEAR(at->y, 1920 - 200, 1e-3);
    EXPECT_FALSE(ui->ScreenPositionOf("Win/btnMissing").has_value());
    win->SetActive(false);
    EXPECT_FALSE(ui->ScreenPositionOf("Win/btnNextLevel").has_value());
}

}  // namespace
}  // namespace uitest
