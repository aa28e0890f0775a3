/*
 * Places children in a grid by index: the remainder by the column count gives the column, the
 * quotient the row. When fitting content, it then sets its own height from the number of rows and
 * keeps its width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

int GridLayoutGroup::ColumnCount(float width) const {
    if (columns_ > 0) {
        return columns_;
    }
    // The last column needs no spacing after it, so one is added to the width: 320 with cells of
    // 100 and spacing of 10 gives 330 / 110, or 3 columns.
    const float pitch = cellSize_.x + spacing_.x;
    const float fitting = pitch > 0 ? std::floor((width + spacing_.x) / pitch) : 1;
    return std::max(1, static_cast<int>(fitting));
}

void GridLayoutGroup::Apply() {
    RectTransform* own = OwnRect();
    if (own == nullptr) {
        return;
    }
    const Padding padding = GetPadding();
    const render::Rect area = own->Rect();
    const int columns = ColumnCount(area.width - padding.left - padding.right);
    const std::vector<RectTransform*> children = PlacedChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto column = static_cast<float>(i % static_cast<std::size_t>(columns));
        const auto row = static_cast<float>(i / static_cast<std::size_t>(columns));
        RectTransform& child = *children[i];
        child.SetAnchors({0, 1}, {0, 1});
        child.SetSizeDelta(cellSize_);
        Place(child, padding.left + column * (cellSize_.x + spacing_.x),
              padding.top + row * (cellSize_.y + spacing_.y));
    }
    if (FitsContent()) {
        // Rounds up to count a part-filled row: 7 children in 3 columns make 9 / 3, or 3 rows.
        const std::size_t rows = (children.size() + static_cast<std::size_t>(columns) - 1) /
                                 static_cast<std::size_t>(columns);
        const float height =
            rows == 0 ? 0 : static_cast<float>(rows) * (cellSize_.y + spacing_.y) - spacing_.y;
        own->SetSize({area.width, padding.top + height + padding.bottom});
    }
}

}  // namespace engine::ui
