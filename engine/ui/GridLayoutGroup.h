#pragma once

#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children in equal cells, row by row from the top-left. The column count is fixed when set,
// otherwise as many columns as fit the width inside the padding (at least one).
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) { cellSize_ = size; }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) { spacing_ = spacing; }
    // 0 for as many as fit.
    int Columns() const { return columns_; }
    void SetColumns(int columns) { columns_ = columns; }

    void Apply() override;

private:
    int ColumnCount(float width) const;

    Vec2 cellSize_{100, 100};
    Vec2 spacing_;
    int columns_ = 0;
};

}  // namespace engine::ui
