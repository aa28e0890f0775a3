#pragma once

#include <string>

namespace engine::sdl {

// Why a window shown now would reach no screen, or empty when it would show. When the display
// it was given cannot be opened, SDL falls back to a driver that draws into memory, and a window
// there waits forever for someone who cannot see it.
std::string WhyNoDisplay();

}  // namespace engine::sdl
