#pragma once

#include <cstddef>
#include <vector>

namespace engine::audio {

// Float samples in [-1, 1], frames interleaved (left, right for stereo).
struct SampleBuffer {
    int channels = 1;
    int sampleRate = 48000;
    std::vector<float> samples;

    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double Seconds() const {
        return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0;
    }
};

}  // namespace engine::audio
