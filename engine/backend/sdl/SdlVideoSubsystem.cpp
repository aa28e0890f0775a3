/*
 * Pairs one SDL_InitSubSystem with at most one SDL_QuitSubSystem, using ready_ so that a start
 * that failed is not undone.
 */
#include "engine/backend/sdl/SdlVideoSubsystem.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine::sdl {

SdlVideoSubsystem::SdlVideoSubsystem() : ready_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    if (!ready_) {
        Log(std::string("sdl: no video driver: ") + SDL_GetError());
    }
}

SdlVideoSubsystem::~SdlVideoSubsystem() {
    if (ready_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

}  // namespace engine::sdl
