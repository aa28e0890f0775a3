#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine::physics {

using Outline = std::vector<Vec2>;

// Twice the signed area: positive for a counter-clockwise outline.
float SignedDoubleArea(const Outline& outline);
float Area(const Outline& outline);
bool IsConvex(const Outline& outline);

// Splits a simple outline (either winding, no self-crossings) into counter-clockwise convex
// pieces of at most `maxVertices` corners that cover it exactly. Degenerate outlines give none.
std::vector<Outline> SplitIntoConvexPieces(const Outline& outline, std::size_t maxVertices);

}  // namespace engine::physics
