#pragma once
// Implemented by UI components that follow drags (scroll views, list views, page views). The
// first handler at or above the topmost raycast target under a press receives:
//
//   OnInitializePotentialDrag   at the press (a scroll view stops its motion here)
//   OnBeginDrag                 once the pointer has moved past the drag threshold
//   OnDrag                      each frame the pointer moves while dragging
//   OnEndDrag                   at the release of a drag that began

#include "engine/ui/PointerEventData.h"

namespace engine {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& /*data*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*data*/) {}
    virtual void OnDrag(const PointerEventData& /*data*/) {}
    virtual void OnEndDrag(const PointerEventData& /*data*/) {}
};

}  // namespace engine
