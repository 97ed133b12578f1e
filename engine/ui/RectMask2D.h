#pragma once
// Clips everything below it to its own rect on screen (the axis-aligned box around it when
// rotated), for drawing and for the pointer: a scroll view's viewport.

#include "engine/scene/Component.h"
#include "engine/ui/detail/UIParts.h"

namespace engine {

class RectMask2D final : public Component {
public:
    bool WantsUpdates() const override { return false; }

private:
    detail::UIPartsMarker partsMarker;
};

}  // namespace engine
