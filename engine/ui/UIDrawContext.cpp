/*
 * Turns a y-up area into a y-down frame by negating y and starting at the top edge, y + height.
 */
#include "engine/ui/UIDrawContext.h"

namespace engine {

Affine2 UIDrawContext::TopLeftFrame(const Rect& area) const {
    return localToScreen * Affine2{1, 0, 0, -1, area.x, area.y + area.height};
}

}  // namespace engine
