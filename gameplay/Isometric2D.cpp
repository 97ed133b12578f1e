/*
 * Turns the object's world height into a sorting order for the renderer looked up in OnEnable;
 * without a renderer nothing is set.
 */
#include "gameplay/Isometric2D.h"

#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scenerender/Renderer.h"

int Isometric2D::SortingOrderAt(float y, float offset) {
    const double value = 5000.0 - static_cast<double>(y) + static_cast<double>(offset);
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    // Casting an out-of-range double to int is undefined, so the range is tested first. For y =
    // 2.5 and offset 0, 4997.5 becomes 4997.
    if (!std::isfinite(value) || value <= kLowest - 1.0 || value >= kHighest + 1.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(value));
}

void Isometric2D::OnEnable() {
    thisRenderer = GetGameObject().GetComponent<engine::Renderer>();
    Apply();
}

void Isometric2D::Update() {
    if (runOnUpdate) Apply();
}

void Isometric2D::Apply() {
    if (thisRenderer)
        thisRenderer->SetSortingOrder(SortingOrderAt(GetTransform().Position().y, offset));
}
