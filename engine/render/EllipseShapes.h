#pragma once

#include "engine/render/Renderer.h"

namespace engine::render {

void FillCircle(Renderer& renderer, Vec2 centre, float radius, Colour colour);
void FillEllipse(Renderer& renderer, Vec2 centre, Vec2 radii, Colour colour);
// The ring lies inside the circle; a width of the radius or more fills it.
void StrokeCircle(Renderer& renderer, Vec2 centre, float radius, float width, Colour colour);

}  // namespace engine::render
