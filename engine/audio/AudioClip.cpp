/*
 * Holds a sound's samples, given at creation or decoded from a file when first needed. Samples()
 * is the gate: it runs Decode while samples_ is empty, and Decode fills samples_ whether or not
 * the file is readable, so later calls neither decode again nor find it empty. The buffer stays in
 * place from then on, and WriteFrames changes it without resizing, which keeps references handed
 * out by Samples() valid while the clip lives.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/audio/AudioFile.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

// The mixer's rate, so that standing-in silence costs no resampling.
constexpr int kSilenceRate = 48000;

SampleBuffer Silence(double seconds) {
    // 1.5 s becomes 72000 frames; a negative length becomes an empty buffer.
    const auto frames =
        static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kSilenceRate));
    return {1, kSilenceRate, std::vector<float>(frames, 0.0f)};
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, SampleBuffer samples) {
    // Read before the buffer is moved away, as the order in which call arguments are evaluated is
    // not fixed.
    const double seconds = samples.Seconds();
    return std::make_shared<AudioClip>(Private{}, std::move(name), std::filesystem::path{}, seconds,
                                       std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::filesystem::path path, double knownSeconds) {
    // Copied out in its own statement because path is moved from in the call below.
    std::string name = path.string();
    return std::make_shared<AudioClip>(Private{}, std::move(name), std::move(path), knownSeconds,
                                       std::nullopt);
}

AudioClip::AudioClip(Private, std::string name, std::filesystem::path source, double knownSeconds,
                     std::optional<SampleBuffer> samples)
    : name_(std::move(name)),
      source_(std::move(source)),
      knownSeconds_(knownSeconds),
      samples_(std::move(samples)) {}

const SampleBuffer& AudioClip::Samples() {
    if (!samples_) {
        Decode();
    }
    return *samples_;
}

void AudioClip::WriteFrames(std::size_t firstFrame, std::span<const float> interleaved) {
    // Called for its effect: a file clip is decoded here, so samples_ has a value to write into.
    Samples();
    SampleBuffer& buffer = *samples_;
    // Frames become an index into interleaved samples: frame 100 of a stereo clip starts at sample
    // 200.
    const std::size_t first = firstFrame * static_cast<std::size_t>(buffer.channels);
    assert(first + interleaved.size() <= buffer.samples.size() && "frames outside the clip");
    std::copy(interleaved.begin(), interleaved.end(),
              buffer.samples.begin() + static_cast<std::ptrdiff_t>(first));
}

void AudioClip::Decode() {
    DecodeResult result = DecodeAudioFile(source_);
    if (result.samples) {
        samples_ = std::move(*result.samples);
        return;
    }
    Log("audio: " + source_.string() + " does not decode (" + result.error + "); it plays as " +
        std::to_string(knownSeconds_) + " s of silence");
    samples_ = Silence(knownSeconds_);
}

}  // namespace engine::audio
