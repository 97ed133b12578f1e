#pragma once
// One row of level-select cells; the row with starting index i holds levels n·i + 1 to n·i + n
// for its n cells.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/SelectLevel.h"

class CellUI;

class RowCellView : public engine::Component {
public:
    std::vector<CellUI*> listCell;  // authored, left to right

    void SetData(const std::vector<std::unique_ptr<SelectLevel::Data>>& data, int startingIndex);

    bool WantsUpdates() const override { return false; }
};
