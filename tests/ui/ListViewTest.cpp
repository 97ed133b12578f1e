// The recycling list view and the snapping page view, driven by drags through the UI system.

#include <map>

#include "engine/ui/IListViewDataSource.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "tests/ui/UITestSupport.h"

namespace uitest {
namespace {

// Rows of 275 units and, last, one footer of kind 1; counts what it makes and binds.
class Rows : public IListViewDataSource {
public:
    explicit Rows(Scene& scene, int count) : scene(scene), count(count) {}

    int GetItemCount(ListView&) override { return count + 1; }
    float GetItemSize(ListView&, int) override { return 275; }
    int GetViewKind(ListView&, int index) override { return index == count ? 1 : 0; }
    GameObject* MakeView(ListView&, int kind) override {
        ++made[kind];
        GameObject* view = scene.CreateObject(kind == 0 ? "row" : "footer");
        view->AddComponent<Image>();
        return view;
    }
    void BindView(ListView&, GameObject& view, int index) override {
        view.SetName("item " + std::to_string(index));
        ++binds;
    }

    Scene& scene;
    int count;
    std::map<int, int> made;
    int binds = 0;
};

// A list filling a 600×1000 viewport at the screen centre (y 460..1460 on screen).
class RecyclingList : public UIScene {
protected:
    RecyclingList() : rows(scene, 30) {
        GameObject* object = MakeImage("list", nullptr, {.sizeDelta = {600, 1000}});
        list = object->AddComponent<ListView>();
        list->SetDataSource(&rows);
        Idle();
    }
    int MadeRows() { return rows.made[0]; }

    Rows rows;
    ListView* list = nullptr;
};

TEST_F(RecyclingList, OnlyTheVisibleItemsHaveViews) {
    // 1000 units show items 0..3 (the fourth starts at 825).
    EXPECT_EQ(list->FirstShownIndex(), 0);
    EXPECT_EQ(list->LastShownIndex(), 3);
    EXPECT_EQ(MadeRows(), 4);
    EXPECT_EQ(rows.made[1], 0);
    EXPECT_FLOAT_EQ(list->ScrollSize(), 31 * 275 - 1000);
    GameObject* first = list->ViewOf(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "item 0");
    ExpectRectNear(first->GetComponent<RectTransform>()->ScreenRect(), {240, 460, 600, 275});
}

TEST_F(RecyclingList, ScrollingRecyclesViewsInsteadOfMakingNewOnes) {
    list->SetScrollPosition(1000);
    EXPECT_EQ(list->FirstShownIndex(), 3);
    EXPECT_EQ(list->LastShownIndex(), 7);
    EXPECT_EQ(MadeRows(), 5);
    for (float at = 0; at <= list->ScrollSize(); at += 137) {
        list->SetScrollPosition(at);
        Idle();
        EXPECT_LE(list->ShownCount(), 5);
    }
    EXPECT_EQ(MadeRows(), 5);
    list->SetScrollPosition(list->ScrollSize());
    EXPECT_EQ(list->LastShownIndex(), 30);
    EXPECT_EQ(rows.made[1], 1);
    EXPECT_EQ(list->ViewOf(30)->Name(), "item 30");
    // Views put aside are switched off, not destroyed.
    int active = 0;
    const auto& views = list->Content()->GetGameObject().Children();
    for (GameObject* v : views)
        active += v->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, list->ShownCount());
    EXPECT_EQ(static_cast<int>(views.size()), MadeRows() + 1);
}

TEST_F(RecyclingList, JumpToLandsTheItemAtTheViewOffset) {
    struct Case {
        int index;
        float viewOffset;
        float itemOffset;
        float scroll;
    };
    const Case cases[] = {
        {20, 0.5f, 0.5f, 20 * 275 + 137.5f - 500},  // centred, as level select opens
        {10, 0.0f, 0.0f, 10 * 275},                 // the item's top at the view's top
        {10, 1.0f, 1.0f, 11 * 275 - 1000},          // its bottom at the view's bottom
        {0, 0.5f, 0.5f, 0},                         // clamped at the start
        {30, 0.5f, 0.5f, 31 * 275 - 1000},          // and at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        list->JumpTo(c.index, c.viewOffset, c.itemOffset);
        EXPECT_FLOAT_EQ(list->ScrollPosition(), c.scroll);
        ASSERT_NE(list->ViewOf(c.index), nullptr);
    }
    list->JumpTo(20, 0.5f, 0.5f);
    Idle();
    Vec2 item = list->ViewOf(20)->GetComponent<RectTransform>()->ScreenCenter();
    EXPECT_NEAR(item.y, 960, 1e-2);
}

TEST_F(RecyclingList, ASmoothJumpEasesToItsTarget) {
    list->JumpTo(10, 0, 0, 0.5f);
    EXPECT_TRUE(list->IsJumping());
    Idle(15);
    EXPECT_GT(list->ScrollPosition(), 1375);
    EXPECT_LT(list->ScrollPosition(), 2750);
    Idle(16);
    EXPECT_FALSE(list->IsJumping());
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 2750);
    EXPECT_NE(list->ViewOf(10), nullptr);
}

TEST_F(RecyclingList, DraggingScrollsWithInertiaAndSpringsBackAtTheEnds) {
    // Up by 310 pixels in steps of 31: the drag begins at the first step, so 279 of them move
    // the content.
    Down({540, 1200});
    for (int i = 1; i <= 10; ++i)
        MoveTo({540, 1200 - 31.0f * i});
    EXPECT_NEAR(list->ScrollPosition(), 279, 1e-2);
    Up({540, 890});
    float released = list->ScrollPosition();
    Idle(5);
    EXPECT_GT(list->ScrollPosition(), released);  // still moving after the release
    Idle(300);
    float rest = list->ScrollPosition();
    Idle(10);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), rest);

    list->SetScrollPosition(0);
    Drag({540, 600}, {540, 1000}, 10);  // pull down past the top
    EXPECT_LT(list->ScrollPosition(), 0);
    EXPECT_GT(list->ScrollPosition(), -360);  // resisted: less than the pointer moved
    Idle(120);
    EXPECT_NEAR(list->ScrollPosition(), 0, 0.5);
    EXPECT_EQ(list->FirstShownIndex(), 0);
}

TEST_F(RecyclingList, ReloadingStartsOverWithTheNewItems) {
    list->SetScrollPosition(2000);
    rows.count = 2;
    list->ReloadData();
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
    EXPECT_EQ(list->LastShownIndex(), 2);
    EXPECT_EQ(list->ViewOf(2)->Name(), "item 2");
    EXPECT_FLOAT_EQ(list->ScrollSize(), 0);
}

// Three pages of a 1080-wide view filling the screen.
class Pages : public UIScene {
protected:
    Pages() {
        GameObject* object = MakeImage("pages", nullptr,
                                       {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {}});
        GameObject* content = MakeRect("content", object);
        for (int i = 0; i < 3; ++i)
            MakeImage("page" + std::to_string(i), content);
        view = object->AddComponent<PageView>(PageViewDef{},
                                              ScrollRectDef{.content = RectOf(content)});
        view->OnPageChanged().AddListener([this](int page) { changes.push_back(page); });
        Idle();
    }
    float Offset() { return -view->Content()->AnchoredPosition().x; }

    PageView* view = nullptr;
    std::vector<int> changes;
};

TEST_F(Pages, ASlowShortDragSnapsBack) {
    Drag({800, 960}, {500, 960}, 60);
    EXPECT_GT(Offset(), 0);
    Idle(30);
    EXPECT_EQ(view->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(Offset(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(Pages, ADragPastHalfwaySnapsToTheNextPage) {
    Drag({900, 960}, {200, 960}, 120);
    Idle(30);
    EXPECT_EQ(view->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(Offset(), 1080);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    ExpectRectNear(
        view->Content()->GetGameObject().Children()[1]->GetComponent<RectTransform>()->ScreenRect(),
        {0, 0, 1080, 1920});
}

TEST_F(Pages, AQuickFlickTurnsOnePage) {
    Drag({700, 960}, {520, 960}, 3);
    Idle(30);
    EXPECT_EQ(view->CurrentPage(), 1);
    Drag({900, 960}, {20, 960}, 2);  // far and fast: still only one page on
    Idle(30);
    EXPECT_EQ(view->CurrentPage(), 2);
    Drag({700, 960}, {520, 960}, 3);  // at the last page it stays there
    Idle(30);
    EXPECT_EQ(view->CurrentPage(), 2);
    Drag({520, 960}, {700, 960}, 3);  // back the other way
    Idle(30);
    EXPECT_EQ(view->CurrentPage(), 1);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
}

TEST_F(Pages, JumpAndScrollToAPage) {
    view->JumpTo(2);
    EXPECT_FLOAT_EQ(Offset(), 2160);
    EXPECT_TRUE(changes.empty());
    view->PreviousPage();
    EXPECT_TRUE(view->IsSnapping());
    Idle(30);
    EXPECT_FLOAT_EQ(Offset(), 1080);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    view->JumpTo(7);
    EXPECT_EQ(view->CurrentPage(), 2);
}

}  // namespace
}  // namespace uitest
