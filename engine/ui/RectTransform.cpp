/*
 * Works out rectangles on demand by climbing the parents: Rect needs ParentRect, which asks the
 * parent's Rect until it meets a Canvas or runs out. Nothing is cached, so a change shows at the
 * next call, at the cost of a climb each time. Layout ignores scale; ToDisplay applies it
 * afterwards, and ScreenCorners then converts to pixels.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

Vec2 Scaled(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
}

Vec2 RectTransform::OffsetMin() const {
    // With a centred pivot, position {10, 0} and size delta {100, 100}, the offsets are {-40, -50}
    // and {60, 50}.
    return anchoredPosition_ - Scaled(sizeDelta_, pivot_);
}

Vec2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Scaled(sizeDelta_, Vec2{1 - pivot_.x, 1 - pivot_.y});
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // The other corner is read first because it derives from both fields written below.
    const Vec2 max = OffsetMax();
    sizeDelta_ = max - offset;
    anchoredPosition_ = offset + Scaled(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 min = OffsetMin();
    sizeDelta_ = offset - min;
    anchoredPosition_ = min + Scaled(sizeDelta_, pivot_);
}

void RectTransform::SetSize(Vec2 size) {
    const render::Rect parent = ParentRect();
    const Vec2 span = Scaled(anchorMax_ - anchorMin_, Vec2{parent.width, parent.height});
    // Anchors 0 and 1 in a parent 400 wide need a delta of -100 for a width of 300. The size holds
    // only until the parent's changes, if the anchors differ.
    sizeDelta_ = size - span;
}

render::Rect RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject().Parent();
    if (parent == nullptr) {
        return {};
    }
    if (const auto* rect = parent->GetComponent<RectTransform>()) {
        return rect->Rect();
    }
    if (const auto* canvas = parent->GetComponent<Canvas>()) {
        return canvas->Bounds();
    }
    return {};
}

render::Rect RectTransform::Rect() const {
    const render::Rect parent = ParentRect();
    const Vec2 parentOrigin{parent.x, parent.y};
    const Vec2 parentSize{parent.width, parent.height};
    const Vec2 spanMin = parentOrigin + Scaled(anchorMin_, parentSize);
    const Vec2 spanSize = Scaled(anchorMax_ - anchorMin_, parentSize);
    const Vec2 size = spanSize + sizeDelta_;
    // In a 400 by 200 parent at the origin, anchors and pivot {0, 1}, position {10, -20} and size
    // delta {100, 50} put the pivot at {10, 180} and the corner at {10, 130}.
    const Vec2 pivotPoint = spanMin + Scaled(spanSize, pivot_) + anchoredPosition_;
    const Vec2 corner = pivotPoint - Scaled(size, pivot_);
    return {corner.x, corner.y, size.x, size.y};
}

Vec2 RectTransform::ToDisplay(Vec2 point) const {
    const render::Rect rect = Rect();
    const Vec2 pivotPoint{rect.x + rect.width * pivot_.x, rect.y + rect.height * pivot_.y};
    const Vec3 scale = GetTransform().LocalScale();
    const Vec2 scaled = pivotPoint + Scaled(point - pivotPoint, Vec2{scale.x, scale.y});
    const GameObject* parent = GetGameObject().Parent();
    const auto* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    // The innermost scale applies first, and the climb ends at the first parent without a
    // RectTransform.
    return parentRect != nullptr ? parentRect->ToDisplay(scaled) : scaled;
}

render::Rect RectTransform::DisplayRect() const {
    const render::Rect rect = Rect();
    const Vec2 a = ToDisplay({rect.x, rect.y});
    const Vec2 b = ToDisplay({rect.Right(), rect.Top()});
    // A negative scale swaps the corners, so they are sorted to keep the width and height
    // positive.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Canvas* RectTransform::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

render::Quad RectTransform::ScreenCorners() const {
    const Canvas* canvas = GetCanvas();
    const render::Rect rect = DisplayRect();
    auto screen = [canvas](Vec2 point) {
        return canvas != nullptr ? canvas->CanvasToScreen(point) : point;
    };
    // Counter-clockwise from the bottom-left corner.
    return {screen({rect.x, rect.y}), screen({rect.Right(), rect.y}),
            screen({rect.Right(), rect.Top()}), screen({rect.x, rect.Top()})};
}

}  // namespace engine::ui
