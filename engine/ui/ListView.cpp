/*
 * Shows a long list with views for just the items inside the viewport. ReloadData asks the data
 * source for the item count and sizes and turns them into start offsets. After that, LateUpdate
 * and SetScrollPosition move the content and end in ShowVisible, which compares those offsets with
 * the viewport. Views that leave go through Recycle into a pool per kind, and TakeView draws on
 * that pool before asking the source for a new one. The source is reached through Source(), so a
 * destroyed component counts as no source.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/IListViewDataSource.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

ScrollRectDef OnOneAxis(ScrollRectDef scroll, bool isVertical) {
    scroll.isVertical = isVertical;
    scroll.isHorizontal = !isVertical;
    return scroll;
}

}  // namespace

ListView::ListView(ListViewDef d, ScrollRectDef scroll)
    : ScrollRect(OnOneAxis(std::move(scroll), d.isVertical)), listDef(d) {}

void ListView::SetDataSource(IListViewDataSource* newSource) {
    source = newSource;
    auto* object = dynamic_cast<Object*>(newSource);
    // The token can still be read after the object is gone. A source that is not an Object has no
    // token, so its owner must keep it alive for as long as it is set here.
    sourceLife = object ? object->Life() : nullptr;
    ReloadData();
}

IListViewDataSource* ListView::Source() const {
    if (sourceLife && !sourceLife->alive) return nullptr;
    return source;
}

IListViewDataSource* ListView::DataSource() const {
    return Source();
}

RectTransform* ListView::EnsureContent() {
    // Reapplied on each call, so the scroll axes follow listDef even if def has changed since the
    // constructor.
    def.isVertical = listDef.isVertical;
    def.isHorizontal = !listDef.isVertical;
    RectTransform* content = Content();
    if (!content) {
        RectTransform* view = Viewport();
        if (!view) return nullptr;
        GameObject* object = GetScene().CreateObject("Content", &view->GetGameObject());
        content = object->AddComponent<RectTransform>();
        def.content = content;
    }
    if (listDef.isVertical) {
        // The content hangs from its parent's top edge and stretches across it, so moving it up by
        // some y scrolls the list by that much.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
    }
    return content;
}

void ListView::SizeContent() {
    RectTransform* content = EnsureContent();
    if (!content) return;
    content->SetSizeDelta(listDef.isVertical ? Vec2{0, contentLength} : Vec2{contentLength, 0});
}

void ListView::ReloadData(float scrollFraction) {
    // Loops over a copy because Recycle calls into the data source, which could change `shown` in
    // the middle of the loop.
    for (const Shown& entry : std::vector<Shown>(shown))
        Recycle(entry);
    shown.clear();
    starts.clear();
    sizes.clear();
    IListViewDataSource* ds = Source();
    int count = ds ? std::max(0, ds->GetItemCount(*this)) : 0;
    float at = listDef.paddingStart;
    for (int i = 0; i < count; ++i) {
        float size = std::max(0.0f, ds->GetItemSize(*this, i));
        starts.push_back(at);
        sizes.push_back(size);
        // Spacing goes between items, not after the last. With padding 10 at both ends, spacing 5
        // and sizes 100 and 50, the starts are 10 and 115 and the content is 175 long.
        at += size + (i + 1 < count ? listDef.spacing : 0.0f);
    }
    contentLength = at + listDef.paddingEnd;
    SizeContent();
    isJumping = false;
    velocity = {};
    // Comes after contentLength is set, because ScrollSize is worked out from it.
    ApplyScroll(std::clamp(scrollFraction, 0.0f, 1.0f) * ScrollSize());
    ShowVisible();
}

void ListView::RefreshShownViews() {
    IListViewDataSource* ds = Source();
    if (!ds) return;
    for (const Shown& entry : std::vector<Shown>(shown))
        if (GameObject* view = entry.view.Get()) ds->BindView(*this, *view, entry.index);
}

float ListView::ItemStart(int index) const {
    return index >= 0 && index < ItemCount() ? starts[index] : 0.0f;
}

float ListView::ItemSize(int index) const {
    return index >= 0 && index < ItemCount() ? sizes[index] : 0.0f;
}

float ListView::ViewSize() const {
    RectTransform* view = Viewport();
    if (!view) return 0.0f;
    Vec2 size = view->Size();
    return listDef.isVertical ? size.y : size.x;
}

float ListView::ScrollSize() const {
    // Content shorter than the viewport gives 0, not a negative range, so clamping to
    // 0..ScrollSize() stays valid.
    return std::max(0.0f, contentLength - ViewSize());
}

float ListView::ScrollPosition() const {
    Vec2 p = ContentPosition();
    // The content moves up as a vertical list advances but left as a horizontal one does, hence
    // the sign. ApplyScroll is the inverse.
    return listDef.isVertical ? p.y : -p.x;
}

void ListView::ApplyScroll(float position) {
    Vec2 p = ContentPosition();
    if (listDef.isVertical) {
        p.y = position;
    } else {
        p.x = -position;
    }
    SetContentPosition(p);
}

void ListView::SetScrollPosition(float position) {
    isJumping = false;
    velocity = {};
    EnsureContent();
    ApplyScroll(std::clamp(position, 0.0f, ScrollSize()));
    ShowVisible();
}

void ListView::JumpTo(int index, float viewOffset, float itemOffset, float duration) {
    if (ItemCount() == 0) return;
    index = std::clamp(index, 0, ItemCount() - 1);
    // An item at 115 of size 50, both offsets at 0.5 and a viewport of 100 give 115 + 25 - 50 =
    // 90, which is then cut to the scroll range.
    float target = ItemStart(index) + itemOffset * ItemSize(index) - viewOffset * ViewSize();
    target = std::clamp(target, 0.0f, ScrollSize());
    if (duration <= 0.0f) {
        SetScrollPosition(target);
        return;
    }
    // From here LateUpdate does the moving. The duration is above 0, so it can divide by it, and
    // the old velocity is cleared so that no drift follows the jump.
    velocity = {};
    isJumping = true;
    jumpFrom = ScrollPosition();
    jumpTo = target;
    jumpElapsed = 0.0f;
    jumpDuration = duration;
}

GameObject* ListView::ViewOf(int index) const {
    for (const Shown& entry : shown)
        if (entry.index == index) return entry.view.Get();
    return nullptr;
}

int ListView::FirstShownIndex() const {
    return shown.empty() ? -1 : shown.front().index;
}

int ListView::LastShownIndex() const {
    return shown.empty() ? -1 : shown.back().index;
}

void ListView::OnInitializePotentialDrag(const PointerEventData& data) {
    // A press alone ends a running jump, before any drag begins, so the jump doesn't pull the
    // content from under the pointer.
    isJumping = false;
    ScrollRect::OnInitializePotentialDrag(data);
}

void ListView::OnBeginDrag(const PointerEventData& data) {
    isJumping = false;
    ScrollRect::OnBeginDrag(data);
}

void ListView::LateUpdate() {
    if (!EnsureContent()) return;
    float dt = UnscaledDeltaTime();
    if (isJumping) {
        jumpElapsed += dt;
        float t = std::min(1.0f, jumpElapsed / jumpDuration);
        // Quadratic ease out: half the time covers 0.75 of the way, and t = 1 gives exactly 1.
        float eased = 1.0f - (1.0f - t) * (1.0f - t);
        ApplyScroll(jumpFrom + (jumpTo - jumpFrom) * eased);
        if (t >= 1.0f) isJumping = false;
    } else {
        UpdateMotion(dt);
    }
    ShowVisible();
}

void ListView::ShowVisible() {
    IListViewDataSource* ds = Source();
    int count = ItemCount();
    // An empty range to begin with: without a source or items, the views still shown are recycled
    // and the fill loop does nothing.
    int first = 0;
    int last = -1;
    if (ds && count > 0) {
        float from = ScrollPosition();
        float to = from + ViewSize();
        // The first item ending after the view's start; the last starting before its end.
        int lo = 0;
        int hi = count;
        // Binary search over the item ends, which must not decrease with the index; sizes of at
        // least 0 and spacing that isn't negative ensure that. An item ending exactly at the
        // view's start counts as out of view.
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            if (starts[mid] + sizes[mid] <= from) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        first = lo;
        // The first start at or past the view's end, less one. Starts of 10 and 115 with a view
        // ending at 120 give 2 - 1 = 1.
        last =
            static_cast<int>(std::lower_bound(starts.begin(), starts.end(), to) - starts.begin()) -
            1;
    }
    std::vector<Shown> kept;
    // Leaving views are recycled before the loop below asks for any, so an item scrolling in can
    // take a view released in this same pass.
    for (const Shown& entry : shown) {
        if (!entry.view) continue;  // destroyed by someone else
        if (entry.index >= first && entry.index <= last) {
            kept.push_back(entry);
        } else {
            Recycle(entry);
        }
    }
    shown.clear();
    size_t k = 0;
    for (int i = first; i <= last; ++i) {
        // `kept` is in index order and lies within first..last, so a single cursor is enough to
        // merge it with the range.
        if (k < kept.size() && kept[k].index == i) {
            shown.push_back(kept[k++]);
            continue;
        }
        int kind = ds->GetViewKind(*this, i);
        GameObject* view = TakeView(kind, i);
        if (!view) continue;
        // Placed before BindView, so the source fills a view that already has its size.
        PlaceView(*view, i);
        ds->BindView(*this, *view, i);
        shown.push_back({i, kind, view});
    }
}

void ListView::Recycle(const Shown& entry) {
    GameObject* view = entry.view.Get();
    if (!view) return;
    view->SetActive(false);
    // Filed under the kind noted when the view was shown, so the pool is right even if the source
    // now gives this index another kind.
    spare[entry.kind].push_back(view);
    if (IListViewDataSource* ds = Source()) ds->OnViewRecycled(*this, *view, entry.index);
}

GameObject* ListView::TakeView(int kind, int index) {
    auto& kept = spare[kind];
    while (!kept.empty()) {
        GameObject* view = kept.back().Get();
        kept.pop_back();
        // Pooled views can be destroyed from outside; such entries are dropped and the search goes
        // on.
        if (!view || view->IsPendingDestroy()) continue;
        view->SetActive(true);
        return view;
    }
    GameObject* view = Source()->MakeView(*this, kind);
    if (!view) {
        LogError("ListView '" + GetGameObject().Path() +
                 "': the data source made no view for item " + std::to_string(index) +
                 "; leaving it empty");
        return nullptr;
    }
    ++madeViews;
    if (RectTransform* content = Content(); view->Parent() != &content->GetGameObject())
        view->SetParent(&content->GetGameObject());
    view->SetActive(true);
    return view;
}

void ListView::PlaceView(GameObject& view, int index) {
    auto* rect = view.GetComponent<RectTransform>();
    if (!rect) rect = view.AddComponent<RectTransform>();
    if (listDef.isVertical) {
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, sizes[index]});
        // y runs up from the content's top edge, so an item starting at 115 sits at -115.
        rect->SetAnchoredPosition({0, -starts[index]});
    } else {
        rect->SetAnchors({0, 0}, {0, 1});
        rect->SetPivot({0, 0.5f});
        rect->SetSizeDelta({sizes[index], 0});
        rect->SetAnchoredPosition({starts[index], 0});
    }
}

}  // namespace engine
