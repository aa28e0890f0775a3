#pragma once

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine::sdl {

// Sound through the default playback device and SDL's microphones. Without a device that opens
// the game still runs, silent: the mix goes nowhere, with a log line to say so.
std::unique_ptr<audio::AudioSystem> MakeSdlAudioSystem(Engine& engine);

}  // namespace engine::sdl
