#include "app/tovik/OffscreenScreenshots.h"

#include <SDL.h>

#include <cstdlib>

namespace tovik {

void PrepareOffscreenScreenshots() {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    // Pixels read back must not depend on the graphics card, and the GPU drivers' own
    // allocations would show up as leaks under the leak checker.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace tovik
