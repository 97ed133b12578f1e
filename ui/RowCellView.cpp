/*
 * Numbers a row's cells in sequence; a null cell still uses up its number, so later cells keep
 * theirs.
 */
#include "ui/RowCellView.h"

#include "ui/CellUI.h"

void RowCellView::SetData(const std::vector<std::unique_ptr<SelectLevel::Data>>& /*data*/,
                          int startingIndex) {
    const int n = static_cast<int>(listCell.size());
    for (int j = 0; j < n; ++j)
        if (listCell[j]) listCell[j]->SetData(n * startingIndex + j + 1);
}
