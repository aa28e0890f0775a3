#pragma once

#include <vector>

#include "engine/audio/SampleBuffer.h"

namespace tovik::content {

// Sound as every stage of the pipeline hands it on: one channel of samples in -1..1.
struct MonoClip {
    std::vector<float> samples;
    int sampleRate = 0;

    double Seconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

// The channels of a decoded file averaged into one: the app plays voices and effects mono.
MonoClip MixToMono(const engine::audio::SampleBuffer& sound);

}  // namespace tovik::content
