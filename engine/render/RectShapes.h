#pragma once

#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"

namespace engine::render {

void FillRect(Renderer& renderer, Rect rect, Colour colour);
// The radius is held to half the shorter side, which makes a pill of a long rectangle.
void FillRoundedRect(Renderer& renderer, Rect rect, float radius, Colour colour);
// The outline lies inside the rectangle, so a stroked button keeps its size; a width that
// reaches the middle fills it.
void StrokeRoundedRect(Renderer& renderer, Rect rect, float radius, float width, Colour colour);

}  // namespace engine::render
