#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children one after another in sibling order, each keeping its own size, along one axis.
// Stretching across makes every child as wide (or tall) as the group inside its padding.
class LinearLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };

    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool StretchesAcross() const { return stretchesAcross_; }
    void SetStretchesAcross(bool stretches) { stretchesAcross_ = stretches; }

    void Apply() override;

protected:
    explicit LinearLayoutGroup(Axis axis) : axis_(axis) {}

private:
    Axis axis_;
    float spacing_ = 0;
    bool stretchesAcross_ = false;
};

// Left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

// Top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace engine::ui
