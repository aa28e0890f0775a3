/*
 * Runs the mixer without a device and stores what it produces. Advance turns elapsed time into
 * whole frames, mixes them onto the end of history_ and trims the front now and then; Heard
 * returns a view of the tail.
 */
#include "engine/audio/HeadlessAudioOutput.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

std::size_t SamplesIn(double seconds) {
    // Rounded to frames before the channels are multiplied in, so the count never splits a stereo
    // pair: 0.5 s is 24000 frames, 48000 samples.
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * Mixer::kOutputRate)) *
           Mixer::kOutputChannels;
}

}  // namespace

HeadlessAudioOutput::HeadlessAudioOutput(Mixer& mixer, double keptSeconds)
    : mixer_(mixer), keptSamples_(SamplesIn(keptSeconds)) {}

void HeadlessAudioOutput::Advance(double unscaledSeconds) {
    const std::size_t frames = carry_.Take(unscaledSeconds);
    const std::size_t heardBefore = history_.size();
    // Resizing may move the storage, which is why views from Heard expire here.
    history_.resize(heardBefore + frames * Mixer::kOutputChannels);
    mixer_.Mix(std::span<float>(history_).subspan(heardBefore));
    frameIndex_ += frames;
    // Trimming only once twice the kept amount has piled up keeps the cost per sample constant.
    if (history_.size() > 2 * keptSamples_) {
        // At the default 10 s, 960000 samples are kept, and trimming waits until there are more
        // than 1920000.
        history_.erase(history_.begin(),
                       history_.end() - static_cast<std::ptrdiff_t>(keptSamples_));
    }
}

std::span<const float> HeadlessAudioOutput::Heard(double seconds) const {
    const std::size_t count = std::min(SamplesIn(seconds), history_.size());
    return std::span<const float>(history_).last(count);
}

}  // namespace engine::audio
