/*
 * Translates SDL's display orientation into the input system's, value by value, with Unknown for
 * whatever has no counterpart.
 */
#include "engine/backend/sdl/DisplayOrientation.h"

namespace engine::sdl {

input::DeviceOrientation ToDeviceOrientation(SDL_DisplayOrientation orientation) {
    switch (orientation) {
        case SDL_ORIENTATION_PORTRAIT:
            return input::DeviceOrientation::Portrait;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED:
            return input::DeviceOrientation::PortraitUpsideDown;
        case SDL_ORIENTATION_LANDSCAPE:
            return input::DeviceOrientation::LandscapeLeft;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
            return input::DeviceOrientation::LandscapeRight;
        // There is no default label, so compilers can warn when SDL's enum gains a value.
        case SDL_ORIENTATION_UNKNOWN:
            break;
    }
    return input::DeviceOrientation::Unknown;
}

}  // namespace engine::sdl
