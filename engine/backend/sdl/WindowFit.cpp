/*
 * Tries the full width first and falls back to the full height when the result is too tall, then
 * centres the framed window and returns the place of its content.
 */
#include "engine/backend/sdl/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

WindowPlace FitWindow(const WindowPlace& usable, float aspect, const WindowBorders& borders) {
    const int roomWidth = std::max(usable.width - borders.left - borders.right, 1);
    const int roomHeight = std::max(usable.height - borders.top - borders.bottom, 1);
    // In double, so a half pixel rounds the same way whatever the compiler makes of floats.
    const double shape = aspect > 0 ? aspect : 1;
    int width = roomWidth;
    // In 1280x800 at 9:16 this gives 2276, too tall, so the height becomes 800 and the width 450.
    auto height = static_cast<int>(std::lround(width / shape));
    if (height > roomHeight) {
        height = roomHeight;
        width = std::clamp(static_cast<int>(std::lround(height * shape)), 1, roomWidth);
    }
    // A very wide shape can round the height to 0.
    height = std::max(height, 1);
    const int frameWidth = width + borders.left + borders.right;
    const int frameHeight = height + borders.top + borders.bottom;
    return {usable.x + (usable.width - frameWidth) / 2 + borders.left,
            usable.y + (usable.height - frameHeight) / 2 + borders.top, width, height};
}

}  // namespace engine::sdl
