/*
 * Derives each position from the item's index in the list. Null entries are skipped but keep their
 * slot, which leaves a gap in the layout. Rows and circle write world positions, the ellipse local
 * ones, and z becomes 0 in all three.
 */
#include "gameplay/ItemBonusContainer.h"

#include <cmath>
#include <numbers>

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"

void ItemBonusContainer::SortRetangle() {
    // The first item anchors the rows, so nothing moves without it.
    if (items.empty() || !items.front()) return;
    int columns = columnCount;
    if (columns <= 0) {
        // No column count: everything goes on one row.
        engine::LogWarning("ItemBonusContainer: columnCount " + std::to_string(columnCount) +
                           " is not positive; laying the items out in one row");
        columns = static_cast<int>(items.size());
    }
    const engine::Vec3 origin = items.front()->Position();
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        const int index = static_cast<int>(i);
        // With 5 columns, index 7 goes to column 2 of row 1, two column spacings right of the
        // origin and one row spacing below it.
        items[i]->SetPosition(engine::Vec3{origin.x + columnSpacing * (index % columns),
                                           origin.y - rowSpacing * (index / columns), 0.0f});
    }
}

void ItemBonusContainer::SortCircle() {
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        if (!items[i]) continue;
        const double a = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
        // Sine on x puts index 0 at the top; of 4 items, index 1 lands at (circleRadius, 0).
        items[i]->SetPosition(engine::Vec3{static_cast<float>(std::sin(a)) * circleRadius,
                                           static_cast<float>(std::cos(a)) * circleRadius, 0.0f});
    }
}

void ItemBonusContainer::SortInEllipse() {
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        if (!items[i]) continue;
        const double degrees = static_cast<double>(i) * 360.0 / static_cast<double>(n);
        const double a = degrees * std::numbers::pi / 180.0;
        items[i]->SetLocalPosition(engine::Vec3{static_cast<float>(std::cos(a)) * semiMajorAxis,
                                                static_cast<float>(std::sin(a)) * semiMinorAxis,
                                                0.0f});
    }
}
