#pragma once

#include <SDL.h>

#include <memory>

namespace engine::render {

struct SdlSurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// An SDL surface that is freed with its owner.
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceFree>;

}  // namespace engine::render
