/*
 * Averages a sound's channels into one, then resamples that by linear interpolation if the rates
 * differ.
 */
#include "engine/audio/SampleConversion.h"

#include <cmath>
#include <cstddef>

namespace engine::audio {
namespace {

std::vector<float> Mono(const SampleBuffer& sound) {
    std::vector<float> mono(sound.Frames());
    const auto channels = static_cast<std::size_t>(sound.channels);
    // Frames() is 0 without channels, so the division below never sees a zero count.
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        float sum = 0.0f;
        for (std::size_t channel = 0; channel < channels; ++channel) {
            sum += sound.samples[frame * channels + channel];
        }
        mono[frame] = sum / static_cast<float>(channels);
    }
    return mono;
}

}  // namespace

std::vector<float> MonoAtRate(const SampleBuffer& sound, int sampleRate) {
    std::vector<float> mono = Mono(sound);
    if (sound.sampleRate == sampleRate || mono.empty()) {
        return mono;
    }
    // Source frames per output frame: 24000 Hz to 48000 Hz gives 0.5, so 2 frames become 4, read
    // at 0, 0.5, 1 and 1.5. Rounding the count adds at most half an output frame, which keeps the
    // last position below mono.size().
    const double step = static_cast<double>(sound.sampleRate) / sampleRate;
    const auto frames =
        static_cast<std::size_t>(std::llround(static_cast<double>(mono.size()) / step));
    std::vector<float> resampled(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double position = static_cast<double>(frame) * step;
        const auto index = static_cast<std::size_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        const float from = mono[index];
        // Past the last source frame there is nothing to blend towards, so its value is held.
        const float to = index + 1 < mono.size() ? mono[index + 1] : from;
        resampled[frame] = from + (to - from) * fraction;
    }
    return resampled;
}

}  // namespace engine::audio
