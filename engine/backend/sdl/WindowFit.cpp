#include "engine/backend/sdl/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

WindowPlace FitWindow(const WindowPlace& usable, float aspect, const WindowBorders& borders) {
    const int roomWidth = std::max(usable.width - borders.left - borders.right, 1);
    const int roomHeight = std::max(usable.height - borders.top - borders.bottom, 1);
    const float shape = aspect > 0 ? aspect : 1;
    int width = roomWidth;
    auto height = static_cast<int>(std::floor(static_cast<float>(width) / shape));
    if (height > roomHeight) {
        height = roomHeight;
        width =
            std::min(static_cast<int>(std::floor(static_cast<float>(height) * shape)), roomWidth);
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    const int frameWidth = width + borders.left + borders.right;
    const int frameHeight = height + borders.top + borders.bottom;
    return {usable.x + (usable.width - frameWidth) / 2 + borders.left,
            usable.y + (usable.height - frameHeight) / 2 + borders.top, width, height};
}

}  // namespace engine::sdl
