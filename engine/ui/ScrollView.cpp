/*
 * Scrolls by shifting the content's RectTransform against the view's own rectangle. The position
 * is a fraction of the slack, the length by which the content exceeds the view, with y at 1 when
 * the tops meet. Drags, glides and BringIntoView go through MoveContent, which clamps the move and
 * leaves the placing to SetNormalisedPosition. OnDrag records a velocity, which Update spends and
 * slows once the drag is over.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Below this speed (canvas units per second) a glide has visibly ended.
constexpr float kStopSpeed = 1;

render::Rect OwnRect(const ScrollView& view) {
    const auto* rect = view.GetGameObject().GetComponent<RectTransform>();
    return rect != nullptr ? rect->Rect() : render::Rect{};
}

}  // namespace

render::Rect ScrollView::ClipRect() const {
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    return rect != nullptr ? rect->DisplayRect() : render::Rect{};
}

Vec2 ScrollView::Slack() const {
    const RectTransform* content = content_.Get();
    if (content == nullptr) {
        return {};
    }
    const render::Rect view = OwnRect(*this);
    const render::Rect inner = content->Rect();
    // Content 500 high in a view 300 high has 200 of slack. Smaller content gives zero, never a
    // negative, and callers test for that before dividing.
    return {std::max(inner.width - view.width, 0.0f), std::max(inner.height - view.height, 0.0f)};
}

Vec2 ScrollView::NormalisedPosition() const {
    const RectTransform* content = content_.Get();
    if (content == nullptr) {
        return {};
    }
    const render::Rect view = OwnRect(*this);
    const render::Rect inner = content->Rect();
    const Vec2 slack = Slack();
    // With 200 of vertical slack and the view's bottom at 0, a content bottom of -200 gives 1 and
    // one of 0 gives 0.
    return {slack.x > 0 ? (view.x - inner.x) / slack.x : 0,
            slack.y > 0 ? (view.y - inner.y) / slack.y : 1};
}

void ScrollView::SetNormalisedPosition(Vec2 position) {
    velocity_ = {};
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    const Vec2 slack = Slack();
    const Vec2 wanted{slack.x > 0 ? std::clamp(position.x, 0.0f, 1.0f) : 0,
                      slack.y > 0 ? std::clamp(position.y, 0.0f, 1.0f) : 1};
    const render::Rect view = OwnRect(*this);
    const render::Rect inner = content->Rect();
    // Content smaller than the window has no slack and rests against its top-left corner.
    const Vec2 target{view.x - wanted.x * slack.x,
                      slack.y > 0 ? view.y - wanted.y * slack.y : view.Top() - inner.height};
    // Shifting by the difference works whatever anchors and pivot the content has, since its
    // rectangle moves one for one with the anchored position.
    content->SetAnchoredPosition(content->AnchoredPosition() +
                                 Vec2{target.x - inner.x, target.y - inner.y});
}

void ScrollView::BringIntoView(const RectTransform& target) {
    const render::Rect view = OwnRect(*this);
    const render::Rect wanted = target.DisplayRect();
    const render::Rect window = ClipRect();
    // The shortfall on each side, measured where things are drawn, in the content's units.
    const float scale = view.width > 0 ? window.width / view.width : 1;
    // The result is how far the content must move: for a window from 0 to 300 at scale 1, a target
    // from 320 to 360 gives -60. A target that sticks out on both sides is lined up by its low
    // edge.
    const auto shortfall = [scale](float low, float high, float windowLow, float windowHigh) {
        if (low < windowLow) {
            return (windowLow - low) / scale;
        }
        return high > windowHigh ? -(high - windowHigh) / scale : 0.0f;
    };
    MoveContent({shortfall(wanted.x, wanted.Right(), window.x, window.Right()),
                 shortfall(wanted.y, wanted.Top(), window.y, window.Top())});
    velocity_ = {};
}

// Moves the content by up to `distance` and returns what it really moved. Moving it right lowers
// the x fraction: with 200 of slack at 0.05, a distance of 20 would reach -0.05, is held at 0, and
// returns 10.
Vec2 ScrollView::MoveContent(Vec2 distance) {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return {};
    }
    const Vec2 slack = Slack();
    const Vec2 before = NormalisedPosition();
    Vec2 after = before;
    if (horizontal_ && slack.x > 0) {
        after.x = std::clamp(before.x - distance.x / slack.x, 0.0f, 1.0f);
    }
    if (vertical_ && slack.y > 0) {
        after.y = std::clamp(before.y - distance.y / slack.y, 0.0f, 1.0f);
    }
    // SetNormalisedPosition zeroes the velocity, which would end a glide at its first step.
    const Vec2 keptVelocity = velocity_;
    SetNormalisedPosition(after);
    velocity_ = keptVelocity;
    return {(before.x - after.x) * slack.x, (before.y - after.y) * slack.y};
}

float ScrollView::CanvasScale() const {
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    return canvas != nullptr ? canvas->Scale() : 1;
}

void ScrollView::OnDragBegin(const PointerEvent&) {
    // Read once here, so a change to draggable_ during a drag counts from the next one. Clearing
    // the velocity lets a touch catch a glide.
    dragging_ = draggable_;
    velocity_ = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) {
        return;
    }
    // Pointer deltas are in pixels: 30 pixels at a canvas scale of 2 move the content 15 units.
    const Vec2 moved = MoveContent(event.delta * (1 / CanvasScale()));
    const float delta = GetEngine().Clock().UnscaledDeltaTime();
    if (delta > 0) {
        // Taken from the distance really moved, so pulling against an end builds up no speed.
        velocity_ = moved * (1 / delta);
    }
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    dragging_ = false;
    if (!inertia_) {
        velocity_ = {};
    }
}

void ScrollView::Update() {
    if (dragging_ || (velocity_.x == 0 && velocity_.y == 0)) {
        return;
    }
    const float delta = GetEngine().Clock().UnscaledDeltaTime();
    const Vec2 wanted = velocity_ * delta;
    const Vec2 moved = MoveContent(wanted);
    // The rate is the share of speed kept after one second, whatever the frame rate: at 0.25, two
    // half-second steps keep 0.5 each.
    const float keep = std::pow(decelerationRate_, delta);
    // An axis that reached an end stops there instead of pressing on.
    auto reachedEnd = [](float moved, float wanted) { return std::abs(wanted - moved) > 1e-3f; };
    // An axis that cannot scroll moves nothing and so loses its speed here too. The small
    // tolerance absorbs rounding from the trip through fractions.
    velocity_ = {reachedEnd(moved.x, wanted.x) ? 0 : velocity_.x * keep,
                 reachedEnd(moved.y, wanted.y) ? 0 : velocity_.y * keep};
    // Decay alone only creeps towards zero, so the cut-off is what lets Update return early again.
    if (std::hypot(velocity_.x, velocity_.y) < kStopSpeed) {
        velocity_ = {};
    }
}

}  // namespace engine::ui
