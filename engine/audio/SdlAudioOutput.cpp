/*
 * Opens the default playback device and keeps its queue filled to a fixed lead, mixing only what
 * is missing.
 */
#include "engine/audio/SdlAudioOutput.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(Mixer& mixer, double leadSeconds) {
    auto device = SdlAudioDevice::Open("", false, Mixer::kOutputRate, Mixer::kOutputChannels);
    if (!device) {
        return nullptr;
    }
    // A negative lead counts as zero, with which Advance never queues anything.
    const auto leadFrames =
        static_cast<std::size_t>(std::llround(std::max(leadSeconds, 0.0) * Mixer::kOutputRate));
    return std::unique_ptr<SdlAudioOutput>(
        new SdlAudioOutput(mixer, std::move(device), leadFrames));
}

void SdlAudioOutput::Advance(double) {
    const std::size_t queued = device_->QueuedFrames();
    if (queued >= leadFrames_) {
        return;
    }
    // With a lead of 2880 frames and 1000 still queued, 1880 are mixed.
    scratch_.resize((leadFrames_ - queued) * Mixer::kOutputChannels);
    mixer_.Mix(scratch_);
    device_->Queue(scratch_);
}

}  // namespace engine::audio
