#pragma once
// Authoring helper that lays out many bonus items: in rows, on a circle or on an ellipse. The
// game flow calls none of these; level authors and tools do.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

class ItemBonusContainer : public engine::Component {
public:
    int columnCount = 5;
    float rowSpacing = 1.0f;
    float columnSpacing = 1.0f;
    float circleRadius = 3.0f;
    float semiMajorAxis = 5.0f;
    float semiMinorAxis = 3.0f;
    std::vector<engine::Transform*> items;

    // Rows of columnCount from the first item's position, left to right, rows going down.
    void SortRetangle();
    // World positions on a circle about the origin, clockwise from the top.
    void SortCircle();
    // Local positions on an ellipse, counter-clockwise from the right.
    void SortInEllipse();

    bool WantsUpdates() const override { return false; }
};
