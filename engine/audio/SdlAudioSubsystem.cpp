/*
 * Pairs one start of SDL's audio subsystem with one quit.
 */
#include "engine/audio/SdlAudioSubsystem.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine::audio {

SdlAudioSubsystem::SdlAudioSubsystem() : ready_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (!ready_) {
        Log(std::string("audio: SDL audio does not start: ") + SDL_GetError());
    }
}

SdlAudioSubsystem::~SdlAudioSubsystem() {
    // A failed start took no count, so quitting would release another holder's.
    if (ready_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

}  // namespace engine::audio
