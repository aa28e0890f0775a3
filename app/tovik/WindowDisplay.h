#pragma once

#include <ostream>

namespace tovik {

// The exit status of a window app that found no display to show its window on.
inline constexpr int kNoDisplayStatus = 3;

// False, having said why and how to see the app without one, when a window shown now would
// reach no screen.
bool CanShowWindow(std::ostream& err);

}  // namespace tovik
