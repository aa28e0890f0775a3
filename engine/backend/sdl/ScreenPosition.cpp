#include "engine/backend/sdl/ScreenPosition.h"

namespace engine::sdl {

Vec2 MouseToScreen(Vec2 point, Vec2 windowSize, Vec2 drawableSize) {
    // A window with no area yet (minimised) has no fraction to take.
    if (windowSize.x <= 0 || windowSize.y <= 0) {
        return {};
    }
    return FingerToScreen({point.x / windowSize.x, point.y / windowSize.y}, drawableSize);
}

Vec2 FingerToScreen(Vec2 fraction, Vec2 drawableSize) {
    return {fraction.x * drawableSize.x, (1.0f - fraction.y) * drawableSize.y};
}

}  // namespace engine::sdl
