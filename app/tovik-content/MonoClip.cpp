/*
 * Averages interleaved channels frame by frame into a single channel at the same sample rate.
 */
#include "app/tovik-content/MonoClip.h"

namespace tovik::content {

MonoClip MixToMono(const engine::audio::SampleBuffer& sound) {
    const auto channels = static_cast<std::size_t>(sound.channels > 0 ? sound.channels : 1);
    // The division drops an incomplete last frame: 7 samples in 2 channels give 3 frames, so the
    // reads below stay in range.
    MonoClip mono{std::vector<float>(sound.samples.size() / channels), sound.sampleRate};
    for (std::size_t frame = 0; frame < mono.samples.size(); ++frame) {
        float sum = 0;
        for (std::size_t channel = 0; channel < channels; ++channel) {
            sum += sound.samples[frame * channels + channel];
        }
        mono.samples[frame] = sum / static_cast<float>(channels);
    }
    return mono;
}

}  // namespace tovik::content
