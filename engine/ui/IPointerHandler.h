#pragma once
// Implemented by UI components that react to presses (buttons, toggles). The UI system sends
// the events to the first handler at or above the topmost raycast target under the pointer:
//
//   OnPointerDown   the pointer went down over it
//   OnPointerUp     the press ended: released, or cancelled because the pointer left it or a
//                   drag of a scroll view above it began
//   OnPointerClick  after OnPointerUp, when released over it and not cancelled

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData& /*data*/) {}
    virtual void OnPointerUp(const PointerEventData& /*data*/) {}
    virtual void OnPointerClick(const PointerEventData& /*data*/) {}
};

}  // namespace engine
