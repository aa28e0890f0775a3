#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawImage.h"
#include "engine/render/Rect.h"

namespace engine::ui {

class Canvas;

// Where a UI object sits inside its parent's rectangle, in canvas units (y up, origin at the
// bottom-left of the canvas). The anchors are fractions of the parent rectangle; when both
// anchors of an axis are equal the object keeps its size along that axis, otherwise it
// stretches with the parent and the size delta is added to the anchored span. The anchored
// position moves the pivot away from the point the pivot fraction picks in the anchored span.
//
// The object's Transform is honoured for its local scale only (about the pivot, down the
// hierarchy), so an animator can make a button pop; rotation and position are ignored.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 anchor) { anchorMin_ = anchor; }
    void SetAnchorMax(Vec2 anchor) { anchorMax_ = anchor; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 sizeDelta) { sizeDelta_ = sizeDelta; }

    // The distance of the bottom-left (min) and top-right (max) corners from the matching
    // corners of the anchored span. Setting one keeps the other corner where it is.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    // The size delta that gives the rectangle this size under the current anchors.
    void SetSize(Vec2 size);

    // The parent's rectangle: the parent's RectTransform, or the whole canvas for an object
    // directly under a Canvas; empty when neither exists.
    render::Rect ParentRect() const;
    // The laid-out rectangle, before any scale.
    render::Rect Rect() const;
    // Where the rectangle is drawn and hit: the laid-out rectangle through this object's and
    // its ancestors' scales.
    render::Rect DisplayRect() const;
    // A point of this object's layout space, through its own and its ancestors' scales.
    Vec2 ToDisplay(Vec2 point) const;

    // The canvas the object is drawn on; null outside any canvas.
    Canvas* GetCanvas() const;
    // DisplayRect() in screen pixels.
    render::Quad ScreenCorners() const;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine::ui
