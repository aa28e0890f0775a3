/*
 * Draws filled and outlined shapes into an offscreen frame and checks single pixels just inside
 * and just outside their edges. The parameterised cases share one test body, which expects pure
 * red inside and the untouched black background outside, so a new shape needs only a new case.
 * Separate tests cover the direction of image rows, colour along a polyline, blending, and pills
 * without gaps. A pixel (x, y) stands for the point (x + 0.5, y + 0.5), which matters when picking
 * samples close to an edge.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/EllipseShapes.h"
#include "engine/render/Polygon.h"
#include "engine/render/Polyline.h"
#include "engine/render/RectShapes.h"
#include "engine/render/tests/RenderTestSupport.h"

namespace engine::render {
namespace {

using testing::DrawFrame;
using testing::kBlack;
using testing::kBlue;
using testing::kRed;
using testing::Near;
using testing::ScreenPixel;

struct Pixel {
    int x, y;
};

// A red shape on black, with pixels (y up) that must be red and pixels that must stay black.
struct ShapeCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    std::string name;
    std::function<void(Renderer&)> draw;
    std::vector<Pixel> inside;
    std::vector<Pixel> outside;
};

class ShapePixelsTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapePixelsTest, CoversItsInsideAndNothingElse) {
    const ShapeCase& shape = GetParam();
    const Image frame = DrawFrame(shape.draw);
    for (const Pixel p : shape.inside) {
        EXPECT_TRUE(Near(ScreenPixel(frame, p.x, p.y), ToRgba8(kRed)))
            << "inside at " << p.x << ", " << p.y;
    }
    for (const Pixel p : shape.outside) {
        EXPECT_TRUE(Near(ScreenPixel(frame, p.x, p.y), ToRgba8(kBlack)))
            << "outside at " << p.x << ", " << p.y;
    }
}

// Counterclockwise with y up: a foot 50 wide and 20 high, and a leg 20 wide. The inner corner at
// (30, 30) is the concave one.
const std::vector<Vec2> kLShape = {{10, 10}, {60, 10}, {60, 30}, {30, 30}, {30, 70}, {10, 70}};
// Built from kLShape, so it must stay below it: globals of one file are initialised in the order
// they are written.
const std::vector<Vec2> kLShapeClockwise(kLShape.rbegin(), kLShape.rend());

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapePixelsTest,
    ::testing::Values(
        ShapeCase{"RectAtTheBottomLeft",
                  [](Renderer& r) {
                      // Covers columns 0 to 19 and rows 0 to 9, so (20, 0) and (0, 10) are the
                      // first pixels outside.
                      FillRect(r, {0, 0, 20, 10}, kRed);
                  },
                  {{0, 0}, {19, 9}},
                  {{20, 0}, {0, 10}, {50, 50}}},
        ShapeCase{"Circle",
                  [](Renderer& r) {
                      // On the diagonal, pixel 63 has its centre 13.5 away on both axes, a
                      // distance of 19.1 and inside the radius of 20; pixel 65 gives 21.9 and is
                      // outside.
                      FillCircle(r, {50, 50}, 20, kRed);
                  },
                  {{50, 50}, {50, 68}, {31, 50}, {63, 63}},
                  {{50, 71}, {28, 50}, {65, 65}, {35, 35}}},
        ShapeCase{"Ellipse",
                  [](Renderer& r) {
                      // (85, 57) lies within the bounding box but outside the curve: (35.5 / 40)²
                      // + (7.5 / 10)² is about 1.35, more than 1.
                      FillEllipse(r, {50, 50}, {40, 10}, kRed);
                  },
                  {{50, 50}, {88, 50}, {50, 58}},
                  {{50, 62}, {92, 50}, {85, 57}}},
        ShapeCase{"RoundedRectKeepsItsCornersClear",
                  [](Renderer& r) {
                      // The lower left arc is centred at (25, 25). Pixel (10, 10) is 20.5 from it
                      // and stays clear with a radius of 15, while (20, 20) is 6.4 from it and is
                      // filled.
                      FillRoundedRect(r, {10, 10, 60, 40}, 15, kRed);
                  },
                  {{11, 30}, {40, 49}, {20, 20}, {64, 44}},
                  {{10, 10}, {69, 10}, {69, 49}, {10, 49}, {71, 30}}},
        ShapeCase{"RoundedRectRadiusBeyondHalfMakesAPill",
                  [](Renderer& r) {
                      // A radius of 100 cannot fit a height of 20, so it has to act as 10. The
                      // left cap is then centred at (20, 50), and pixel (10, 41) is 12.7 away and
                      // stays black.
                      FillRoundedRect(r, {10, 40, 80, 20}, 100, kRed);
                  },
                  {{50, 41}, {11, 50}, {88, 50}},
                  {{10, 41}, {89, 58}, {50, 60}}},
        ShapeCase{"ConcaveLShape",
                  [](Renderer& r) { FillPolygon(r, kLShape, kRed); },
                  {{15, 65}, {55, 15}, {20, 20}, {29, 29}},
                  {{45, 50}, {35, 35}, {59, 31}, {65, 20}}},
        ShapeCase{"ConcaveLShapeGivenClockwise",
                  [](Renderer& r) { FillPolygon(r, kLShapeClockwise, kRed); },
                  {{15, 65}, {55, 15}, {20, 20}, {29, 29}},
                  {{45, 50}, {35, 35}, {59, 31}, {65, 20}}},
        ShapeCase{"CircleOutlineIsARingInsideTheCircle",
                  [](Renderer& r) {
                      // The width is taken inwards from the radius, so the ring runs from 24 to
                      // 30: a distance of 27.5 is red, 22.5 is in the hole and 31.5 is beyond the
                      // rim.
                      StrokeCircle(r, {50, 50}, 30, 6, kRed);
                  },
                  {{50, 77}, {22, 50}, {50, 21}},
                  {{50, 50}, {50, 72}, {50, 81}}},
        ShapeCase{"RoundedRectOutline",
                  [](Renderer& r) {
                      // The band lies inside the rectangle, 4 wide: along the bottom it covers
                      // rows 10 to 13, so row 11 is red and row 15 is already clear.
                      StrokeRoundedRect(r, {10, 10, 80, 60}, 12, 4, kRed);
                  },
                  {{50, 11}, {11, 40}, {88, 40}, {50, 68}},
                  {{50, 40}, {10, 10}, {50, 15}, {15, 40}, {89, 69}}},
        ShapeCase{
            "PolylineRightAngleFillsTheOuterCorner",
            [](Renderer& r) {
                // The half width is 5, so the outer corner reaches (85, 15). Pixel (84, 16) is 5.7
                // from the joint and would be missed by a rounded or cut corner. Pixel (19, 20)
                // shows that the line ends flat at its first point.
                DrawPolyline(r, std::vector<Vec2>{{20, 20}, {80, 20}, {80, 80}}, 10, kRed, kRed);
            },
            {{50, 20}, {80, 50}, {84, 16}, {76, 24}},
            {{50, 30}, {90, 20}, {70, 40}, {19, 20}}},
        ShapeCase{
            "PolylineHairpinIsRoundedAtTheTip",
            [](Renderer& r) {
                // A pointed join would reach about 24 beyond the tip, as the arms are only 19
                // degrees apart, and would cover (88, 50). Rounding stops at the half width of 4,
                // which still takes in (83, 50).
                DrawPolyline(r, std::vector<Vec2>{{20, 40}, {80, 50}, {20, 60}}, 8, kRed, kRed);
            },
            {{83, 50}, {50, 45}, {50, 55}},
            {{40, 50}, {88, 50}}},
        ShapeCase{"NothingForEmptyOrDegenerateShapes",
                  [](Renderer& r) {
                      // Zero width, radius or stroke, points on one line and a line without length
                      // must all draw nothing. The samples lie where such shapes would leave
                      // marks, such as (70, 50) on the rim of the zero-width circle.
                      FillRect(r, {10, 10, 0, 50}, kRed);
                      FillCircle(r, {50, 50}, 0, kRed);
                      StrokeCircle(r, {50, 50}, 20, 0, kRed);
                      FillPolygon(r, std::vector<Vec2>{{10, 10}, {50, 50}, {90, 90}}, kRed);
                      DrawPolyline(r, std::vector<Vec2>{{10, 10}, {10, 10}}, 5, kRed, kRed);
                  },
                  {},
                  {{10, 10}, {50, 50}, {30, 30}, {70, 50}}}),
    [](const auto& info) { return info.param.name; });

TEST(ShapePixelsTest, RowsOfTheImageRunTopDownWhileScreenYPointsUp) {
    // Reads with At and not ScreenPixel, so that the flip between screen and image is what gets
    // tested: screen row 0 is image row 99 of 100.
    const Image frame = DrawFrame([](Renderer& r) { FillRect(r, {0, 0, 100, 10}, kRed); });
    EXPECT_TRUE(Near(frame.At(50, 99), ToRgba8(kRed))) << "the bottom row is the image's last";
    EXPECT_TRUE(Near(frame.At(50, 0), ToRgba8(kBlack)));
}

TEST(ShapePixelsTest, PolylineColourFollowsTheDistanceAlongIt) {
    // The short first segment must not take half of the colour change.
    const Image frame = DrawFrame([](Renderer& r) {
        // The segments are 10 and 70 long. Pixel 50 is 40.5 of 80 along, so about half blue;
        // sharing the change equally between the segments would make it about 71 percent blue
        // there.
        DrawPolyline(r, std::vector<Vec2>{{10, 50}, {20, 50}, {90, 50}}, 6, kRed, kBlue);
    });
    EXPECT_TRUE(Near(ScreenPixel(frame, 10, 50), {255, 0, 0, 255}, 6));
    EXPECT_TRUE(Near(ScreenPixel(frame, 50, 50), {128, 0, 128, 255}, 6));
    EXPECT_TRUE(Near(ScreenPixel(frame, 89, 50), {0, 0, 255, 255}, 6));
}

TEST(ShapePixelsTest, TranslucentColourBlendsOverWhatIsThere) {
    const Image frame = DrawFrame([](Renderer& r) {
        FillRect(r, {0, 0, 100, 100}, kBlue);
        // Half of red and half of blue are 127.5 each, which shows up as 128 and 127.
        FillCircle(r, {50, 50}, 20, {1, 0, 0, 0.5f});
    });
    EXPECT_TRUE(Near(ScreenPixel(frame, 50, 50), {128, 0, 127, 255}));
    EXPECT_TRUE(Near(ScreenPixel(frame, 5, 5), ToRgba8(kBlue)));
}

}  // namespace
}  // namespace engine::render

namespace engine::render {
namespace {

// When the radius is exactly half the height the straight sides vanish and neighbouring corner
// arcs meet in one point; the shape must still be solid from end to end.
TEST(PillTest, APillWhoseRadiusIsHalfItsHeightIsSolidBetweenItsCaps) {
    for (const Rect pill : {Rect{10, 40, 80, 20}, Rect{5, 20, 190, 50},
                            Rect{3.5f, 3.25f, 150, 45.5f}, Rect{7.3f, 11.6f, 120.4f, 37.7f}}) {
        // Exactly half the height, the boundary case. The fractional rectangles put the meeting
        // points of the arcs between pixel boundaries too.
        const float radius = pill.height / 2;
        const Image frame = testing::DrawFrame(
            [&](Renderer& r) { FillRoundedRect(r, pill, radius, testing::kRed); }, 200, 100);
        // Leaves out the rows at the upper and lower edge, which a fractional pill covers only in
        // part: with y 11.6 the scan starts at row 12. The columns stay between the centres of the
        // two caps.
        for (int y = static_cast<int>(pill.y) + 1; y < static_cast<int>(pill.Top()) - 1; ++y) {
            for (int x = static_cast<int>(pill.x + radius);
                 x < static_cast<int>(pill.Right() - radius); ++x) {
                // Asserts so that the first hole ends the test; otherwise one gap could report
                // thousands of pixels.
                ASSERT_TRUE(
                    testing::Near(testing::ScreenPixel(frame, x, y), ToRgba8(testing::kRed)))
                    << "hole at " << x << ", " << y << " in a pill of height " << pill.height;
            }
        }
    }
}

}  // namespace
}  // namespace engine::render
