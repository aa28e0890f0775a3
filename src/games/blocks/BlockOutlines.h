#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace tovik {

// The outlines a block or a board slot can have, by the picture name the content gives them:
// "Square", "Rectangle", "Triangle", "Circle", "Star", "Diamond", "Hexagon". Each fits a box
// one unit across, centred on the origin, corners counter-clockwise. An unknown name gives a
// square, so a misspelt content entry still makes a block that fits its own slot.
std::vector<engine::Vec2> BlockOutline(std::string_view picture);

// Whether the name is one of the outlines above.
bool IsBlockOutline(std::string_view picture);

}  // namespace tovik
