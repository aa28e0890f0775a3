#pragma once

#include <span>

#include "engine/render/Renderer.h"

namespace engine::render {

// A line through the points, width pixels across with square-cut ends, its colour running from
// startColour to endColour by distance along it. Gentle bends are mitred; sharp ones are
// rounded on the outside, so no bend leaves a gap or grows a spike.
void DrawPolyline(Renderer& renderer, std::span<const Vec2> points, float width, Colour startColour,
                  Colour endColour);

}  // namespace engine::render
