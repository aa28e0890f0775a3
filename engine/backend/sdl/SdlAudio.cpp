#include "engine/backend/sdl/SdlAudio.h"

#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/SdlMicrophone.h"
#include "engine/backend/sdl/QuietAlsa.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// The device's own reasons, folded into the one line that says what it means for the user.
std::unique_ptr<audio::AudioOutput> OpenDevice(audio::Mixer& mixer, std::string& why) {
    const LogCapture deviceLog;
    auto device = audio::SdlAudioOutput::Open(mixer);
    for (const std::string& line : deviceLog.Lines()) {
        why += (why.empty() ? "" : "; ") + line;
    }
    return device;
}

}  // namespace

std::unique_ptr<audio::AudioSystem> MakeSdlAudioSystem(Engine& engine) {
    const auto makeOutput = [](audio::Mixer& mixer) -> std::unique_ptr<audio::AudioOutput> {
        SilenceAlsaLibraryMessages();
        std::string why;
        if (auto device = OpenDevice(mixer, why)) {
            return device;
        }
        Log("sdl: no sound device opened, so the app plays silently (" + why + ")");
        // Nobody listens back to what a silent game played.
        return std::make_unique<audio::HeadlessAudioOutput>(mixer, 0.0);
    };
    std::unique_ptr<audio::SdlMicrophone> microphone;
    {
        // It starts SDL's audio as the output does: when that fails, the output's line says so.
        const LogCapture sameReason;
        microphone = std::make_unique<audio::SdlMicrophone>();
    }
    return std::make_unique<audio::AudioSystem>(engine, makeOutput, std::move(microphone));
}

}  // namespace engine::sdl
