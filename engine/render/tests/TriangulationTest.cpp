/*
 * Checks TriangulatePolygon by properties of its result and not by a fixed list of triangles, so a
 * different but valid way of cutting still passes. Each outline in the parameterised test goes
 * through the same steps: index count, winding, position and total area, measured with the helpers
 * AreaOf and Contains. The two plain tests at the end cover outlines without area and one that
 * crosses itself.
 */
#include "engine/render/Triangulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/render/VectorMath.h"

namespace engine::render {
namespace {

// Sums the cross products of neighbouring points, which gives twice the signed area; the absolute
// value makes both windings equal. The square of side 10 gives 0 + 100 + 100 + 0, so 100.
float AreaOf(const std::vector<Vec2>& outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    return std::abs(twice) / 2;
}

// Even-odd ray casting, independent of the code under test.
bool Contains(const std::vector<Vec2>& outline, Vec2 p) {
    bool inside = false;
    // j trails i by one, so the first edge tested is the one that closes the outline.
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        // The first comparison picks edges that cross the height of p. It also skips level edges,
        // which keeps the division from being by zero, and counts a corner at exactly that height
        // once for an edge passing through it.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

std::vector<Vec2> Star(int points) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle =
            std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        // Even points are tips and odd ones notches. Star(5) has ten points 36 degrees apart, and
        // its notches are concave corners.
        const float radius = i % 2 == 0 ? 50.0f : 20.0f;
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return outline;
}

struct PolygonCase {
    std::string name;
    std::vector<Vec2> outline;
};

class TriangulationTest : public ::testing::TestWithParam<PolygonCase> {};

// Triangles that cover exactly the polygon's area, each lying inside it, leave no holes and
// spill nowhere.
TEST_P(TriangulationTest, TrianglesTileThePolygonExactly) {
    const std::vector<Vec2>& outline = GetParam().outline;
    const std::vector<std::uint32_t> indices = TriangulatePolygon(outline);
    ASSERT_EQ(indices.size() % 3, 0u);
    // A simple polygon of n points needs n - 2 triangles. Fewer are accepted, because repeated
    // points or points along an edge may need none of their own.
    ASSERT_LE(indices.size(), 3 * (outline.size() - 2));
    float covered = 0;
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        const Vec2 a = outline[indices[t]], b = outline[indices[t + 1]],
                   c = outline[indices[t + 2]];
        const float twice = Cross(b - a, c - a);
        // Triangles have to come out counterclockwise even for a clockwise outline; a triangle
        // without area is tolerated.
        EXPECT_GE(twice, 0) << "triangle " << t / 3 << " is clockwise";
        covered += twice / 2;
        // The centre of a flat triangle can lie right on the outline, where Contains may answer
        // either way, so only real triangles are checked.
        if (twice > 0) {
            EXPECT_TRUE(Contains(outline, (a + b + c) * (1.0f / 3)))
                << "triangle " << t / 3 << " lies outside";
        }
    }
    EXPECT_NEAR(covered, AreaOf(outline), 1e-3f * AreaOf(outline));
}

// The arrow is a trap for cutting off corners: the triangle at its tip, (40, 0), (20, 30), (0, 0),
// holds the concave point (20, 10), so it must not be cut off.
INSTANTIATE_TEST_SUITE_P(
    Outlines, TriangulationTest,
    ::testing::Values(
        PolygonCase{"Square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        PolygonCase{"SquareClockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
        PolygonCase{"LShape", {{0, 0}, {50, 0}, {50, 20}, {20, 20}, {20, 60}, {0, 60}}},
        PolygonCase{"Comb",
                    {{0, 0},
                     {70, 0},
                     {70, 40},
                     {60, 40},
                     {60, 10},
                     {50, 10},
                     {50, 40},
                     {40, 40},
                     {40, 10},
                     {30, 10},
                     {30, 40},
                     {20, 40},
                     {20, 10},
                     {10, 10},
                     {10, 40},
                     {0, 40}}},
        PolygonCase{"FivePointedStar", Star(5)},
        PolygonCase{"PointsAlongStraightEdges",
                    {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {5, 10}, {0, 10}}},
        PolygonCase{"RepeatedPoint", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}},
        PolygonCase{"ArrowWithAVertexTouchingTheDiagonal", {{0, 0}, {20, 10}, {40, 0}, {20, 30}}}),
    [](const auto& info) { return info.param.name; });

TEST(TriangulationTest, OutlinesWithoutAreaGiveNoTriangles) {
    // Covers too few points, none and two, and then three points on one line.
    EXPECT_TRUE(TriangulatePolygon({}).empty());
    EXPECT_TRUE(TriangulatePolygon(std::vector<Vec2>{{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(TriangulatePolygon(std::vector<Vec2>{{0, 0}, {1, 1}, {3, 3}}).empty());
}

TEST(TriangulationTest, AnOutlineThatCrossesItselfStillEnds) {
    // The edges through (0, 0), (10, 10) and (10, 0), (0, 10) cross at (5, 5), so no exact tiling
    // is expected, just an end and whole triangles.
    const std::vector<Vec2> bowtie = {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {-5, 5}};
    EXPECT_EQ(TriangulatePolygon(bowtie).size() % 3, 0u);
}

}  // namespace
}  // namespace engine::render
