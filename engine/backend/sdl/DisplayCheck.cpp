/*
 * Starts SDL's video just long enough to see which driver it picks, and words the result as a
 * reason or an empty string.
 */
#include "engine/backend/sdl/DisplayCheck.h"

#include <SDL.h>

namespace engine::sdl {

std::string WhyNoDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return std::string("no video driver starts (") + SDL_GetError() + ")";
    }
    // Asked before the quit, since SDL names no driver once video has shut down.
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current != nullptr ? current : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (driver == "offscreen" || driver == "dummy") {
        return "the only video driver that starts is SDL's \"" + driver + "\", which shows nothing";
    }
    return {};
}

}  // namespace engine::sdl
