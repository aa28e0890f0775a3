#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioChannel.h"

namespace engine::audio {

// Sums every playing channel into the output stream. It runs on the thread of the frame loop,
// which advances it through an AudioOutput; nothing here is locked.
class Mixer {
public:
    static constexpr int kOutputRate = 48000;
    static constexpr int kOutputChannels = 2;

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    AudioChannel& CreateChannel();
    void DestroyChannel(AudioChannel& channel);

    // Output frames mixed so far: the frame the next Mix begins with.
    std::uint64_t Position() const { return position_; }

    // Fills `interleavedOut` (left, right, ...; whole frames) with the next stretch of output,
    // each channel resampled by linear interpolation and the sum clipped to [-1, 1].
    void Mix(std::span<float> interleavedOut);

private:
    std::vector<std::unique_ptr<AudioChannel>> channels_;
    std::uint64_t position_ = 0;
};

}  // namespace engine::audio
