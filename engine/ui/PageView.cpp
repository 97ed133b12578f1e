/*
 * Moves a horizontal scroll view between pages one viewport wide. LateUpdate lays the pages out
 * again, then either leaves the motion to ScrollRect or advances the snap that ScrollTo started;
 * the end of a drag picks a page and goes through the same ScrollTo. currentPage is the target and
 * settledPage the last page it came to rest on, and listeners run when a finished snap finds the
 * two different.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

ScrollRectDef Horizontal(ScrollRectDef scroll) {
    scroll.isHorizontal = true;
    scroll.isVertical = false;
    return scroll;
}

}  // namespace

PageView::PageView(PageViewDef d, ScrollRectDef scroll)
    : ScrollRect(Horizontal(std::move(scroll))), pageDef(d) {}

int PageView::PageCount() const {
    RectTransform* content = Content();
    if (!content) return 0;
    int count = 0;
    for (GameObject* child : content->GetGameObject().Children())
        if (child->ActiveSelf()) ++count;
    return count;
}

float PageView::PageWidth() const {
    RectTransform* view = Viewport();
    return view ? view->Size().x : 0.0f;
}

void PageView::LayoutPages() {
    def.isHorizontal = true;
    def.isVertical = false;
    RectTransform* content = Content();
    if (!content) return;
    float width = PageWidth();
    int index = 0;
    for (GameObject* child : content->GetGameObject().Children()) {
        // Inactive children take no slot, so the others close up and `index` ends as the page
        // count.
        if (!child->ActiveSelf()) continue;
        auto* page = child->GetComponent<RectTransform>();
        if (!page) page = child->AddComponent<RectTransform>();
        page->SetAnchors({0, 0}, {0, 1});
        page->SetPivot({0, 0.5f});
        page->SetSizeDelta({width, 0});
        page->SetAnchoredPosition({width * static_cast<float>(index++), 0});
    }
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({width * static_cast<float>(index), 0});
    // After a width change the old offset no longer matches a page: at width 300, page 2 belongs
    // at x = -600. A drag or a snap controls the position itself, so it is left alone then.
    if (width != laidOutWidth && !isDragging && !isSnapping)
        SetContentPosition({-width * static_cast<float>(currentPage), ContentPosition().y});
    laidOutWidth = width;
}

void PageView::JumpTo(int page) {
    LayoutPages();
    currentPage = std::clamp(page, 0, std::max(0, PageCount() - 1));
    settledPage = currentPage;
    isSnapping = false;
    velocity = {};
    SetContentPosition({-PageWidth() * static_cast<float>(currentPage), ContentPosition().y});
}

void PageView::ScrollTo(int page) {
    LayoutPages();
    currentPage = std::clamp(page, 0, std::max(0, PageCount() - 1));
    snapFrom = ContentPosition().x;
    snapElapsed = 0.0f;
    isSnapping = true;
    velocity = {};
}

void PageView::OnBeginDrag(const PointerEventData& data) {
    isSnapping = false;
    // When the drag interrupts a snap, this is the page the snap was heading for.
    dragStartPage = currentPage;
    ScrollRect::OnBeginDrag(data);
}

void PageView::OnEndDrag(const PointerEventData& data) {
    if (!isDragging) return;
    ScrollRect::OnEndDrag(data);
    float width = PageWidth();
    if (width <= 0) return;
    float at = -ContentPosition().x / width;
    int target = static_cast<int>(std::lround(at));
    // At width 300 and x = -420, `at` is 1.4: a slow release goes to page 1, a flick left to 2 and
    // a flick right to 1. From exactly page 1, a flick goes to 2 or 0.
    if (std::fabs(velocity.x) > pageDef.flickVelocity) {
        // Content moving left shows the next page.
        target = velocity.x < 0 ? static_cast<int>(std::floor(at)) + 1
                                : static_cast<int>(std::ceil(at)) - 1;
    }
    // This may give -1 or a page past the end; ScrollTo clamps it to the real pages.
    target = std::clamp(target, dragStartPage - 1, dragStartPage + 1);
    ScrollTo(target);
}

void PageView::LateUpdate() {
    LayoutPages();
    if (!isSnapping) {
        UpdateMotion(UnscaledDeltaTime());
        return;
    }
    snapElapsed += UnscaledDeltaTime();
    float t = pageDef.snapDuration > 0 ? std::min(1.0f, snapElapsed / pageDef.snapDuration) : 1.0f;
    float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    // Worked out on every step, so a resize during the snap still ends on the page.
    float to = -PageWidth() * static_cast<float>(currentPage);
    SetContentPosition({snapFrom + (to - snapFrom) * eased, ContentPosition().y});
    if (t >= 1.0f) {
        // Cleared before the listeners run, so a snap started by one of them is not cancelled
        // here.
        isSnapping = false;
        Settle(currentPage);
    }
}

void PageView::Settle(int page) {
    if (page == settledPage) return;
    settledPage = page;
    onPageChanged.Invoke(page);
}

}  // namespace engine
