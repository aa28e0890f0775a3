#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"

namespace tovik {

// The microphone of the running audio system; none without one (tools, some tests).
inline engine::audio::Microphone* DeviceMicrophone() {
    engine::audio::AudioSystem* audio = engine::audio::AudioSystem::Current();
    return audio != nullptr ? &audio->GetMicrophone() : nullptr;
}

// The capture devices there are; the speech steps record from the first.
inline std::vector<std::string> MicrophoneDevices() {
    const engine::audio::Microphone* microphone = DeviceMicrophone();
    return microphone != nullptr ? microphone->Devices() : std::vector<std::string>{};
}

}  // namespace tovik
