/*
 * Looks for a GPU device node and, on a Linux desktop with none, sets hints that steer SDL to
 * software drawing. They must be set before the window's renderer is created, as SDL reads them
 * then.
 */
#include "engine/backend/sdl/RendererChoice.h"

#include <SDL.h>

#include <system_error>

namespace engine::sdl {

bool HasGpuRenderNode(const std::filesystem::path& devices) {
    std::error_code error;
    // With the error code, a missing folder gives an empty loop instead of an exception, and so
    // counts as no GPU.
    for (const auto& entry : std::filesystem::directory_iterator(devices, error)) {
        if (entry.path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return false;
}

void PreferSoftwareRenderingWithoutGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr ||
        SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION) != nullptr || HasGpuRenderNode("/dev/dri")) {
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Otherwise SDL would present the software frame buffer through OpenGL after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
}

}  // namespace engine::sdl
