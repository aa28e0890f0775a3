#include "engine/backend/sdl/SdlAudio.h"

#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/SdlMicrophone.h"
#include "engine/core/Log.h"

namespace engine::sdl {

std::unique_ptr<audio::AudioSystem> MakeSdlAudioSystem(Engine& engine) {
    const auto makeOutput = [](audio::Mixer& mixer) -> std::unique_ptr<audio::AudioOutput> {
        if (auto device = audio::SdlAudioOutput::Open(mixer)) {
            return device;
        }
        Log("sdl: no sound device opened; playing silently");
        // Nobody listens back to what a silent game played.
        return std::make_unique<audio::HeadlessAudioOutput>(mixer, 0.0);
    };
    return std::make_unique<audio::AudioSystem>(engine, makeOutput,
                                                std::make_unique<audio::SdlMicrophone>());
}

}  // namespace engine::sdl
