/*
 * Holds the outline helpers to exact geometry instead of stored point lists. Circles are measured
 * by the gap between each chord and the curve, arcs by their piece counts at the extremes, and
 * rounded rectangles by their point count and their extent on all four sides.
 */
#include "engine/render/Outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/VectorMath.h"

namespace engine::render {
namespace {

class CircleSegmentsTest : public ::testing::TestWithParam<float> {};

// The middle of each straight piece must stay within a third of a pixel of the true circle,
// or big circles look faceted on a phone.
TEST_P(CircleSegmentsTest, PiecesStayCloseToTheCurve) {
    const float radius = GetParam();
    const int segments = EllipseSegments({radius, radius});
    EXPECT_GE(segments, 8);
    const auto outline = EllipseOutline({0, 0}, {radius, radius}, segments);
    ASSERT_EQ(outline.size(), static_cast<std::size_t>(segments));
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 middle = (outline[i] + outline[(i + 1) % outline.size()]) * 0.5f;
        // The middle of a chord is where it strays furthest from the circle. With eight pieces a
        // radius of 3 is off by 3 * (1 - cos 22.5°) = 0.23 pixels, but a radius of 24 by 1.83, so
        // the count has to grow with the radius.
        EXPECT_LE(radius - Length(middle), 1.0f / 3) << "piece " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Radii, CircleSegmentsTest,
                         ::testing::Values(0.5f, 3.0f, 24.0f, 150.0f, 540.0f, 1500.0f));

TEST(ArcSegmentsTest, NoneForAPointAndAtLeastOneForAnyArc) {
    EXPECT_EQ(ArcSegments(0, std::numbers::pi_v<float>), 0);
    EXPECT_EQ(ArcSegments(10, 0), 0);
    // The arc is only 0.01 * 0.1 = 0.001 pixels long, yet it must not round down to no pieces.
    EXPECT_EQ(ArcSegments(0.01f, 0.1f), 1);
}

TEST(RoundedRectOutlineTest, TouchesEverySideAndStaysInside) {
    const Rect rect{10, 20, 100, 40};
    const float radius = CornerRadius(rect, 80);
    EXPECT_EQ(radius, 20) << "held to half the shorter side";
    const int segments = CornerSegments(radius);
    const auto outline = RoundedRectOutline(rect, radius, segments);
    // A corner of n pieces has n + 1 points, because both of its ends are kept.
    ASSERT_EQ(outline.size(), 4 * static_cast<std::size_t>(segments + 1));
    float left = outline[0].x, right = left, bottom = outline[0].y, top = bottom;
    for (const Vec2 p : outline) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    EXPECT_NEAR(left, rect.x, 1e-4);
    EXPECT_NEAR(bottom, rect.y, 1e-4);
    EXPECT_NEAR(right, rect.Right(), 1e-4);
    EXPECT_NEAR(top, rect.Top(), 1e-4);
}

}  // namespace
}  // namespace engine::render
