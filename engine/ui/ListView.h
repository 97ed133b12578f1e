#pragma once
// A recycling list: a scroll view whose items come from a data source and only the visible ones
// have views. Items run top to bottom (vertical) or left to right, each as long as the data
// source says, with spacing between them and padding at both ends; each view is stretched across
// the list. Scrolling out puts a view aside; scrolling in binds a kept view of the right kind
// before making a new one.
//
// The scroll position is the distance from the content's start to the viewport's start, from 0
// to ScrollSize(). Without an authored content the list makes one under its viewport.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class GameObject;
class IListViewDataSource;

namespace detail {
struct UIRegistration;
}

struct ListViewDef {
    bool isVertical = true;
    float spacing = 0.0f;       // canvas units between items
    float paddingStart = 0.0f;  // before the first item (top or left)
    float paddingEnd = 0.0f;    // after the last
};

class ListView final : public ScrollRect {
public:
    explicit ListView(ListViewDef def = {}, ScrollRectDef scroll = {});

    // Reloads at the start. A source that is a component is forgotten when it is destroyed.
    void SetDataSource(IListViewDataSource* source);
    IListViewDataSource* DataSource() const;

    // Puts every view aside, asks the data source for the items again and shows them from
    // `scrollFraction` of the scroll range (0: the start, 1: the end).
    void ReloadData(float scrollFraction = 0.0f);
    // Binds the shown views again (same items, changed data).
    void RefreshShownViews();

    int ItemCount() const { return static_cast<int>(sizes.size()); }
    float ItemStart(int index) const;  // canvas units from the content's start
    float ItemSize(int index) const;
    float ScrollPosition() const;
    // Clamped to the scroll range; stops any motion.
    void SetScrollPosition(float position);
    float ScrollSize() const;
    float ViewSize() const;

    // Scrolls so that the point `itemOffset` (0..1) along item `index` lands `viewOffset` (0..1)
    // along the viewport, within the scroll range: at once, or over `duration` seconds of real
    // time, easing out.
    void JumpTo(int index, float viewOffset = 0.0f, float itemOffset = 0.0f, float duration = 0.0f);
    bool IsJumping() const { return isJumping; }

    // The view of a shown item, else null.
    GameObject* ViewOf(int index) const;
    int FirstShownIndex() const;  // -1 when none is shown
    int LastShownIndex() const;
    int ShownCount() const { return static_cast<int>(shown.size()); }
    // Views made so far, shown and put aside.
    int MadeViewCount() const { return madeViews; }

    void OnInitializePotentialDrag(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void LateUpdate() override;

private:
    friend struct detail::UIRegistration;

    struct Shown {
        int index = 0;
        int kind = 0;
        Ref<GameObject> view;
    };

    IListViewDataSource* Source() const;
    RectTransform* EnsureContent();
    void SizeContent();
    void ApplyScroll(float position);
    void ShowVisible();
    void Recycle(const Shown& entry);
    GameObject* TakeView(int kind, int index);
    void PlaceView(GameObject& view, int index);

    ListViewDef listDef;
    IListViewDataSource* source = nullptr;
    std::shared_ptr<LifeToken> sourceLife;  // set when the source is an Object
    std::vector<float> starts;
    std::vector<float> sizes;
    float contentLength = 0.0f;
    std::vector<Shown> shown;  // by index
    std::unordered_map<int, std::vector<Ref<GameObject>>> spare;
    int madeViews = 0;
    bool isJumping = false;
    float jumpFrom = 0.0f;
    float jumpTo = 0.0f;
    float jumpElapsed = 0.0f;
    float jumpDuration = 0.0f;
};

}  // namespace engine
