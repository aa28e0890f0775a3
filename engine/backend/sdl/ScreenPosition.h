#pragma once

#include "engine/core/Math.h"

namespace engine::sdl {

// SDL counts down from the top-left corner; screen space counts pixels up from the bottom-left.

// A mouse position in window points, on a drawable that may have more pixels than points.
Vec2 MouseToScreen(Vec2 point, Vec2 windowSize, Vec2 drawableSize);
// A finger position as a fraction of the window, 0 to 1 either way.
Vec2 FingerToScreen(Vec2 fraction, Vec2 drawableSize);

}  // namespace engine::sdl
