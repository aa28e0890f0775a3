#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SdlAudioDevice.h"

namespace engine::audio {

// The system's default playback device, fed from the frame loop: each Advance tops SDL's
// queue up to a small lead of mixed audio. The lead is the latency a new sound has and the
// longest frame the loop may take before the sound breaks up.
class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr double kDefaultLeadSeconds = 0.06;

    // nullptr, with the reason logged, when no device opens.
    static std::unique_ptr<SdlAudioOutput> Open(Mixer& mixer,
                                                double leadSeconds = kDefaultLeadSeconds);

    // The time passed does not matter: what the device has used up is what gets mixed.
    void Advance(double unscaledSeconds) override;

    std::size_t QueuedFrames() const { return device_->QueuedFrames(); }
    std::size_t LeadFrames() const { return leadFrames_; }

private:
    SdlAudioOutput(Mixer& mixer, std::unique_ptr<SdlAudioDevice> device, std::size_t leadFrames)
        : mixer_(mixer), device_(std::move(device)), leadFrames_(leadFrames) {}

    Mixer& mixer_;
    std::unique_ptr<SdlAudioDevice> device_;
    std::size_t leadFrames_;
    std::vector<float> scratch_;
};

}  // namespace engine::audio
