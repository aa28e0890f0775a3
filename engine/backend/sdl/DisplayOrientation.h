#pragma once

#include <SDL.h>

#include "engine/input/DeviceOrientation.h"

namespace engine::sdl {

// SDL names the display's turn; landscape is portrait turned a quarter anticlockwise, the
// home side on the right.
input::DeviceOrientation ToDeviceOrientation(SDL_DisplayOrientation orientation);

}  // namespace engine::sdl
