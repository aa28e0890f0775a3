/*
 * Runs the splitter over convex, concave, clockwise and degenerate outlines and checks mostly
 * properties of the pieces rather than an exact division, so a different but valid split still
 * passes. Helper functions generate the rounder outlines; the others are listed by hand.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

// Matches Box2D's default limit on the corners of one polygon.
constexpr std::size_t kMaxVertices = 8;

Outline RegularPolygon(int corners, float radius) {
    Outline outline;
    for (int i = 0; i < corners; ++i) {
        // Corners run counter-clockwise from (radius, 0).
        const float angle = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(corners);
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return outline;
}

Outline Star(int points) {
    Outline outline;
    for (int i = 0; i < 2 * points; ++i) {
        // Tips at radius 3 alternate with inner corners at radius 1; six points give twelve
        // corners, 30 degrees apart.
        const float radius = i % 2 == 0 ? 3.0f : 1.0f;
        const float angle = 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return outline;
}

Outline Reversed(Outline outline) {
    std::reverse(outline.begin(), outline.end());
    return outline;
}

struct OutlineCase {
    const char* name;
    Outline outline;
};

TEST(ConvexDecompositionTest, PiecesAreSmallConvexAndCoverTheOutline) {
    const Outline ell{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};
    // The flat corners lie on straight edges and add no turn. The twelve-sided outline is convex
    // already but exceeds eight corners, so it still has to be split.
    const OutlineCase cases[] = {
        {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
        {"L", ell},
        {"clockwise L", Reversed(ell)},
        {"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"square with flat corners", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}}},
        {"twelve-sided convex", RegularPolygon(12, 2)},
        {"star", Star(6)},
        {"comb",
         {{0, 0},
          {7, 0},
          {7, 3},
          {6, 3},
          {6, 1},
          {5, 1},
          {5, 3},
          {4, 3},
          {4, 1},
          {3, 1},
          {3, 3},
          {2, 3},
          {2, 1},
          {1, 1},
          {1, 3},
          {0, 3}}},
    };
    for (const OutlineCase& shape : cases) {
        SCOPED_TRACE(shape.name);
        const std::vector<Outline> pieces = SplitIntoConvexPieces(shape.outline, kMaxVertices);
        ASSERT_FALSE(pieces.empty());
        float covered = 0;
        for (const Outline& piece : pieces) {
            EXPECT_TRUE(IsConvex(piece));
            EXPECT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), kMaxVertices);
            EXPECT_GT(SignedDoubleArea(piece), 0.0f);  // counter-clockwise
            covered += Area(piece);
        }
        // A gap lowers the sum and an overlap raises it. For the L the total must be 4 + 2 = 6,
        // within 0.006.
        EXPECT_NEAR(covered, Area(shape.outline), 1e-3f * Area(shape.outline));
    }
}

TEST(ConvexDecompositionTest, MergesTrianglesBackIntoFewPieces) {
    const Outline ell{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};
    // Triangles alone would give four pieces for six corners; merged, the two arms remain.
    EXPECT_EQ(SplitIntoConvexPieces(ell, kMaxVertices).size(), 2u);
    // Eight corners just fit the limit, so six triangles merge into one piece.
    EXPECT_EQ(SplitIntoConvexPieces(RegularPolygon(8, 1), kMaxVertices).size(), 1u);
}

TEST(ConvexDecompositionTest, DegenerateOutlinesGiveNoPieces) {
    EXPECT_TRUE(SplitIntoConvexPieces({}, kMaxVertices).empty());
    EXPECT_TRUE(SplitIntoConvexPieces({{0, 0}, {1, 1}}, kMaxVertices).empty());
    // Enough points, but all on one line, so they enclose no area.
    EXPECT_TRUE(SplitIntoConvexPieces({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, kMaxVertices).empty());
}

}  // namespace
}  // namespace engine::physics
