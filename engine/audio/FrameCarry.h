#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::audio {

// Turns frame-loop seconds into whole sample frames and carries the fraction into the next
// step, so that sixty steps of 1/60 s at 48 kHz come to exactly 48000 frames.
class FrameCarry {
public:
    explicit FrameCarry(int sampleRate) : sampleRate_(sampleRate) {}

    std::size_t Take(double seconds) {
        const double wanted = carry_ + std::max(seconds, 0.0) * sampleRate_;
        // 1/60 s is not exact in binary: without the allowance a step may fall a hair short of
        // a whole frame and every later one come out a frame late.
        const double frames = std::floor(wanted + kAllowance);
        carry_ = wanted - frames;
        return static_cast<std::size_t>(frames);
    }

private:
    static constexpr double kAllowance = 1e-6;
    int sampleRate_;
    double carry_ = 0.0;
};

}  // namespace engine::audio
