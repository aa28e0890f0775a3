/*
 * Holds the steps an Apply override builds on: collect the active children that have a
 * RectTransform, pin each by its top-left corner, and find the group's own rectangle, which may be
 * null.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::PlacedChildren() const {
    std::vector<RectTransform*> children;
    const GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = object.Child(i);
        if (auto* rect = child.GetComponent<RectTransform>(); rect && child.ActiveSelf()) {
            children.push_back(rect);
        }
    }
    return children;
}

void LayoutGroup::Place(RectTransform& child, float right, float down) {
    // Read before the anchors change: a stretched child's size includes its anchored span, which
    // drops to zero once the anchors meet.
    const render::Rect size = child.Rect();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetPivot({0, 1});
    child.SetSizeDelta({size.width, size.height});
    child.SetAnchoredPosition({right, -down});
}

RectTransform* LayoutGroup::OwnRect() const {
    return GetGameObject().GetComponent<RectTransform>();
}

}  // namespace engine::ui
