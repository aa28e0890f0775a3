#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Microphone.h"
#include "engine/audio/SdlAudioSubsystem.h"

namespace engine::audio {

// SDL capture devices, drained from SDL's queue on every Advance.
class SdlMicrophone final : public Microphone {
public:
    std::vector<std::string> Devices() const override;

protected:
    std::unique_ptr<CaptureSource> OpenSource(const std::string& device, int sampleRate) override;

private:
    SdlAudioSubsystem subsystem_;
};

}  // namespace engine::audio
