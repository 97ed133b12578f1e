#pragma once
// A horizontal scroll view of pages that always comes to rest on one page. The pages are the
// active children of its content, each laid out one viewport wide, left to right. On release it
// snaps to the nearest page, or, after a quick flick, to the next page in the flick's direction
// (never more than one page from where the drag began). The page-changed listeners run when it
// comes to rest on a different page than before.

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"

namespace engine {

namespace detail {
struct UIRegistration;
}

struct PageViewDef {
    float snapDuration = 0.25f;    // seconds of real time to settle on a page
    float flickVelocity = 400.0f;  // canvas units per second; a faster release turns the page
};

class PageView final : public ScrollRect {
public:
    explicit PageView(PageViewDef def = {}, ScrollRectDef scroll = {});

    int PageCount() const;
    // The page it rests on, or is snapping to.
    int CurrentPage() const { return currentPage; }
    float PageWidth() const;
    bool IsSnapping() const { return isSnapping; }

    // Shows `page` at once; runs no listener.
    void JumpTo(int page);
    // Slides to `page`; the listeners run when it settles there.
    void ScrollTo(int page);
    void NextPage() { ScrollTo(currentPage + 1); }
    void PreviousPage() { ScrollTo(currentPage - 1); }

    UIEvent<int>& OnPageChanged() { return onPageChanged; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void LateUpdate() override;

private:
    friend struct detail::UIRegistration;

    void LayoutPages();
    void Settle(int page);

    PageViewDef pageDef;
    int currentPage = 0;
    int settledPage = 0;
    int dragStartPage = 0;
    bool isSnapping = false;
    float snapFrom = 0.0f;
    float snapElapsed = 0.0f;
    float laidOutWidth = 0.0f;
    UIEvent<int> onPageChanged;
};

}  // namespace engine
