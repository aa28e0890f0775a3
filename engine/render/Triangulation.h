#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

// Cuts a simple polygon, convex or concave, in either winding, into triangles by clipping ears:
// three indices into the outline per triangle, each triangle counter-clockwise. An outline
// without area gives none; one that crosses itself still gives triangles, just not a
// meaningful fill.
std::vector<std::uint32_t> TriangulatePolygon(std::span<const Vec2> outline);

}  // namespace engine::render
