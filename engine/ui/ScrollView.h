#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/ui/ChildClip.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class RectTransform;

// A window onto a larger content object (a child of the scroll view's object) that a drag
// moves along the enabled axes. The content never leaves the window: it stops at its ends,
// and content smaller than the window rests at its left and top. Let go while moving, it
// glides on and slows down. Children are drawn and hit only inside the window.
//
// The normalised position is (0, 0) with the content's bottom-left end in view and (1, 1)
// with its top-right end in view, so a list starts at y = 1.
class ScrollView : public ChildClip, public DragHandler {
public:
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* Content() const { return content_.Get(); }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    // A scroll view that may not be dragged still takes the drag, so nothing behind it moves.
    bool Draggable() const { return draggable_; }
    void SetDraggable(bool draggable) { draggable_ = draggable; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    // The share of the gliding speed kept after one second.
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Canvas units per second.
    Vec2 Velocity() const { return velocity_; }

    Vec2 NormalisedPosition() const;
    // Each axis is held to [0, 1]; stops any glide.
    void SetNormalisedPosition(Vec2 position);

    // Moves the content along the enabled axes, as little as will do and as far as the ends
    // allow, until `target` (inside the content) is wholly in the window; stops any glide.
    void BringIntoView(const RectTransform& target);

    render::Rect ClipRect() const override;

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

protected:
    void Update() override;

private:
    // Moves the content by a distance in canvas units, as far as the ends allow; returns how
    // far it went.
    Vec2 MoveContent(Vec2 distance);
    // How far the content can move along each axis.
    Vec2 Slack() const;
    float CanvasScale() const;

    Weak<RectTransform> content_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool draggable_ = true;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    bool dragging_ = false;
    Vec2 velocity_;
};

}  // namespace engine::ui
