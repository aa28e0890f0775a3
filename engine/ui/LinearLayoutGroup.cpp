/*
 * Lays children out with a cursor, `along`, that moves from the leading padding over each child
 * and gap. LayoutGroup collects and pins the children; Apply adds the stretching and the fitting.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void LinearLayoutGroup::Apply() {
    RectTransform* own = OwnRect();
    if (own == nullptr) {
        return;
    }
    const Padding padding = GetPadding();
    const bool horizontal = axis_ == Axis::Horizontal;
    const render::Rect area = own->Rect();
    const float across = horizontal ? area.height - padding.top - padding.bottom
                                    : area.width - padding.left - padding.right;
    // With padding 10, spacing 5 and children 30 and 40 wide, they land at 10 and 45, the cursor
    // ends at 85, and fitting gives a width of 95.
    float along = horizontal ? padding.left : padding.top;
    bool first = true;
    for (RectTransform* child : PlacedChildren()) {
        if (!first) {
            along += spacing_;
        }
        first = false;
        Place(*child, horizontal ? along : padding.left, horizontal ? padding.top : along);
        // Place has made the anchors meet, so the size delta is the child's full size.
        Vec2 size = child->SizeDelta();
        if (stretchesAcross_) {
            (horizontal ? size.y : size.x) = across;
            child->SetSizeDelta(size);
        }
        along += horizontal ? size.x : size.y;
    }
    if (FitsContent()) {
        along += horizontal ? padding.right : padding.bottom;
        own->SetSize(horizontal ? Vec2{along, area.height} : Vec2{area.width, along});
    }
}

}  // namespace engine::ui
