#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

// The curved outlines that shapes are filled and stroked along, as points in counter-clockwise
// order. Curves are cut into enough straight pieces that none strays visibly from the true curve.
namespace engine::render {

// Pieces for an arc of this radius and sweep; none for a zero radius, where the arc is a point.
int ArcSegments(float radius, float sweepRadians);

int EllipseSegments(Vec2 radii);
std::vector<Vec2> EllipseOutline(Vec2 centre, Vec2 radii, int segments);

// The radius a rounded rectangle can really have: no more than half its shorter side.
float CornerRadius(Rect rect, float radius);
int CornerSegments(float radius);
// Each corner gets segmentsPerCorner + 1 points, so two outlines made with the same count
// match point for point whatever their radii.
std::vector<Vec2> RoundedRectOutline(Rect rect, float radius, int segmentsPerCorner);

}  // namespace engine::render
