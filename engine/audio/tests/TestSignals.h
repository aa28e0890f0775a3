#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/OggWriter.h"
#include "engine/audio/SampleBuffer.h"

namespace engine::audio::testing {

// `sound` as an Ogg Vorbis stream of middling quality, as content ships it.
inline std::vector<std::uint8_t> OggOf(const SampleBuffer& sound) {
    std::string error;
    return EncodeOggVorbis(sound, 0.4f, error).value_or(std::vector<std::uint8_t>{});
}

inline SampleBuffer Tone(double hertz, double seconds, int sampleRate, int channels = 1,
                         float amplitude = 0.5f) {
    SampleBuffer tone{channels, sampleRate, {}};
    const auto frames = static_cast<std::size_t>(std::llround(seconds * sampleRate));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double phase =
            2.0 * std::numbers::pi * hertz * static_cast<double>(frame) / sampleRate;
        for (int channel = 0; channel < channels; ++channel) {
            tone.samples.push_back(amplitude * static_cast<float>(std::sin(phase)));
        }
    }
    return tone;
}

// Two mono buffers of one rate and length as the sides of one stereo buffer.
inline SampleBuffer Stereo(const SampleBuffer& left, const SampleBuffer& right) {
    SampleBuffer stereo{2, left.sampleRate, {}};
    for (std::size_t frame = 0; frame < left.Frames(); ++frame) {
        stereo.samples.push_back(left.samples[frame]);
        stereo.samples.push_back(right.samples[frame]);
    }
    return stereo;
}

// Sample i is (i + 1) / frames: every frame can be told from every other, and none is silent.
inline SampleBuffer Ramp(std::size_t frames, int sampleRate) {
    SampleBuffer ramp{1, sampleRate, {}};
    for (std::size_t i = 0; i < frames; ++i) {
        ramp.samples.push_back(static_cast<float>(i + 1) / static_cast<float>(frames));
    }
    return ramp;
}

inline SampleBuffer Constant(float value, std::size_t frames, int sampleRate, int channels = 1) {
    return {channels, sampleRate, std::vector<float>(frames * channels, value)};
}

// Sign changes of one channel of interleaved samples.
inline int ZeroCrossings(std::span<const float> samples, int channels, int channel = 0) {
    int crossings = 0;
    for (std::size_t i = static_cast<std::size_t>(channels + channel); i < samples.size();
         i += static_cast<std::size_t>(channels)) {
        if ((samples[i - static_cast<std::size_t>(channels)] < 0) != (samples[i] < 0)) {
            ++crossings;
        }
    }
    return crossings;
}

}  // namespace engine::audio::testing
