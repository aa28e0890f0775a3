/*
 * Owns the channels and sums them block by block. Each channel sees the same starting position,
 * and position_ moves on after the last one, so channels started between two mixes with the same
 * delay begin on the same frame.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cassert>

namespace engine::audio {

AudioChannel& Mixer::CreateChannel() {
    // The constructor is private to the mixer, which make_unique cannot reach.
    channels_.push_back(std::unique_ptr<AudioChannel>(new AudioChannel(*this)));
    return *channels_.back();
}

void Mixer::DestroyChannel(AudioChannel& channel) {
    // Deletes the channel, so references to it dangle afterwards. A channel of another mixer
    // matches nothing and is left alone.
    std::erase_if(channels_, [&channel](const auto& owned) { return owned.get() == &channel; });
}

void Mixer::Mix(std::span<float> interleavedOut) {
    assert(interleavedOut.size() % kOutputChannels == 0 && "whole frames only");
    // Channels add to the buffer, so it has to start at zero.
    std::fill(interleavedOut.begin(), interleavedOut.end(), 0.0f);
    for (const auto& channel : channels_) {
        channel->MixInto(interleavedOut, position_);
    }
    for (float& sample : interleavedOut) {
        // Clamped after summing, so that loud channels can still cancel each other out.
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
    position_ += interleavedOut.size() / kOutputChannels;
}

}  // namespace engine::audio
