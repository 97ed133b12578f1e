/*
 * Places a row's active buttons evenly about its centre, recomputing their positions on every
 * call.
 */
#include "ui/ButtonRow.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIWiring.h"

namespace {
float WidthOf(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    return rect ? rect->Size().x : 0.0f;
}
}  // namespace

void ButtonRow::Layout() {
    std::vector<engine::GameObject*> shown;
    for (engine::GameObject* item : items)
        if (item && item->ActiveSelf()) shown.push_back(item);
    if (shown.empty()) return;
    const float gaps = static_cast<float>(shown.size()) - 1.0f;
    // Squeezed only when the buttons would not fit the row's width.
    float widest = 0.0f;
    for (const engine::GameObject* item : shown)
        widest = std::max(widest, WidthOf(*item));
    const float room = WidthOf(GetGameObject()) - widest;
    // Three shown buttons 200 wide in a row 600 wide leave 400 for 2 gaps, so a spacing of 240
    // drops to 200 and the centres land at -200, 0 and 200.
    const float step = gaps > 0.0f && room > 0.0f ? std::min(spacing, room / gaps) : spacing;
    for (size_t i = 0; i < shown.size(); ++i)
        SetLocalX(*shown[i], (static_cast<float>(i) - gaps / 2.0f) * step);
}
