#include "engine/render/Outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render {
namespace {

// How far, in pixels, a straight piece may bow in from the curve it stands for.
constexpr float kTolerance = 0.25f;
constexpr int kMostSegments = 256;
// Below this even a tiny circle looks like a polygon.
constexpr int kFewestEllipseSegments = 8;
constexpr float kPi = std::numbers::pi_v<float>;

Vec2 OnCircle(Vec2 centre, Vec2 radii, float angle) {
    return {centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle)};
}

}  // namespace

int ArcSegments(float radius, float sweepRadians) {
    if (radius <= 0 || sweepRadians <= 0) {
        return 0;
    }
    // A chord spanning angle a bows in by r (1 - cos(a / 2)) from the arc.
    const float step = radius <= kTolerance / 2 ? kPi : 2 * std::acos(1 - kTolerance / radius);
    return std::clamp(static_cast<int>(std::ceil(sweepRadians / step)), 1, kMostSegments);
}

int EllipseSegments(Vec2 radii) {
    return std::max(ArcSegments(std::max(radii.x, radii.y), 2 * kPi), kFewestEllipseSegments);
}

std::vector<Vec2> EllipseOutline(Vec2 centre, Vec2 radii, int segments) {
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        points.push_back(OnCircle(centre, radii,
                                  2 * kPi * static_cast<float>(i) / static_cast<float>(segments)));
    }
    return points;
}

float CornerRadius(Rect rect, float radius) {
    return std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
}

int CornerSegments(float radius) {
    return ArcSegments(radius, kPi / 2);
}

std::vector<Vec2> RoundedRectOutline(Rect rect, float radius, int segmentsPerCorner) {
    const Vec2 centres[] = {{rect.Right() - radius, rect.y + radius},
                            {rect.Right() - radius, rect.Top() - radius},
                            {rect.x + radius, rect.Top() - radius},
                            {rect.x + radius, rect.y + radius}};
    std::vector<Vec2> points;
    points.reserve(4 * static_cast<std::size_t>(segmentsPerCorner + 1));
    // Starting at the bottom of the right side, each corner turns a further quarter.
    float start = -kPi / 2;
    for (const Vec2 centre : centres) {
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            const float along = segmentsPerCorner == 0
                                    ? 0.0f
                                    : static_cast<float>(i) / static_cast<float>(segmentsPerCorner);
            points.push_back(OnCircle(centre, {radius, radius}, start + kPi / 2 * along));
        }
        start += kPi / 2;
    }
    return points;
}

}  // namespace engine::render
