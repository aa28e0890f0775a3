#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object, starting at the top-left corner inside the
// padding, again every frame after Update so that children added during the frame are placed
// before it is drawn. Children are anchored and pivoted at their top-left corner. With
// fitting on, the group's own rectangle grows or shrinks to hold them (for scrolled content).
class LayoutGroup : public Component {
public:
    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding padding) { padding_ = padding; }
    bool FitsContent() const { return fitsContent_; }
    void SetFitsContent(bool fits) { fitsContent_ = fits; }

    // Places the children now.
    virtual void Apply() = 0;

protected:
    void LateUpdate() override { Apply(); }

    std::vector<RectTransform*> PlacedChildren() const;
    // Anchors a child at the parent's top-left corner, keeping its size, with its own top-left
    // corner `right` and `down` from there.
    static void Place(RectTransform& child, float right, float down);
    RectTransform* OwnRect() const;

private:
    Padding padding_;
    bool fitsContent_ = false;
};

}  // namespace engine::ui
