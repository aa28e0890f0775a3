#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine::render {

// An axis-aligned rectangle in screen pixels: (x, y) is its bottom-left corner, y points up.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float Right() const { return x + width; }
    float Top() const { return y + height; }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    friend bool operator==(Rect, Rect) = default;
};

// The overlap of two rectangles; when they do not meet, an empty rectangle.
inline Rect Intersect(Rect a, Rect b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.Right(), b.Right());
    const float top = std::min(a.Top(), b.Top());
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

}  // namespace engine::render
