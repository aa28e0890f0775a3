#pragma once

#include <span>

#include "engine/render/Renderer.h"

namespace engine::render {

// Fills a simple outline, convex or concave, given corner by corner in either order.
void FillPolygon(Renderer& renderer, std::span<const Vec2> outline, Colour colour);

}  // namespace engine::render
