#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"

namespace engine::audio {

// The sound of one running engine: the mixer, the clips, where the mix goes and the microphone.
// It follows the engine's frames on real time. One exists at a time, reachable through
// Current() as the engine is.
class AudioSystem {
public:
    // `makeOutput` builds the output on this system's mixer (headless or a device).
    AudioSystem(Engine& engine,
                const std::function<std::unique_ptr<AudioOutput>(Mixer&)>& makeOutput,
                std::unique_ptr<Microphone> microphone);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Null when none exists.
    static AudioSystem* Current();

    Mixer& GetMixer() { return mixer_; }
    ClipLibrary& Clips() { return clips_; }
    AudioOutput& Output() { return *output_; }
    Microphone& GetMicrophone() { return *microphone_; }

private:
    Engine& engine_;
    Mixer mixer_;
    ClipLibrary clips_;
    std::unique_ptr<AudioOutput> output_;
    std::unique_ptr<Microphone> microphone_;
    SubscriptionId frameEnd_;
};

}  // namespace engine::audio
