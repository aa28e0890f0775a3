/*
 * Runs one sound through the decoder and keeps the raw verdict, so that the choice of threshold
 * comes later. Listen converts the sound to 16-bit mono at the decoder's rate, pads it with
 * silence and feeds it in frame-sized pieces to an Utterance; AcceptedAt then applies a threshold
 * and rival margin to the stored verdict without decoding again.
 */
#include "tools/recognition-rate/Trials.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "app/tovik-content/Resampler.h"

namespace tovik::recognition_rate {
namespace {

using engine::speech::SphinxDecoder;

constexpr double kSilenceBefore = 0.3;
constexpr double kSilenceAfter = 1.0;
// What one frame of a 60 Hz app hands the decoder.
constexpr std::size_t kFrameSamples = SphinxDecoder::kSampleRate / 60;

std::vector<std::int16_t> AsHeard(const engine::audio::SampleBuffer& sound) {
    content::MonoClip clip{sound.samples, sound.sampleRate};
    if (sound.channels != 1) {
        clip = content::MixToMono(sound);
    }
    const content::MonoClip resampled = content::Resample(clip, SphinxDecoder::kSampleRate);
    const auto gap = [](double seconds) {
        return std::vector<std::int16_t>(
            static_cast<std::size_t>(seconds * SphinxDecoder::kSampleRate), 0);
    };
    std::vector<std::int16_t> heard = gap(kSilenceBefore);
    for (const float sample : resampled.samples) {
        // Clamping comes before scaling because a sample beyond full scale would not fit 16 bits;
        // 1.0 becomes 32767 and -1.0 becomes -32767.
        heard.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)));
    }
    const auto after = gap(kSilenceAfter);
    heard.insert(heard.end(), after.begin(), after.end());
    return heard;
}

}  // namespace

bool Trial::AcceptedAt(double threshold, double rivalMargin) const {
    // The test of `best` must stay ahead of the lines that dereference it.
    return verdict.text != engine::speech::kNoSpeechError && verdict.best &&
           verdict.best->scorePerFrame >= threshold &&
           engine::speech::RivalsLeave(*verdict.best, verdict.amongRivals, rivalMargin);
}

Trial Listen(SphinxDecoder& decoder, const std::vector<std::string>& phrases,
             const std::vector<std::string>& rivals, const std::string& languageTag,
             const engine::audio::SampleBuffer& sound) {
    const std::vector<std::int16_t> heard = AsHeard(sound);
    // Started after the conversion, so the time covers Begin and the decoding but not the
    // resampling.
    const auto start = std::chrono::steady_clock::now();
    // No score lies below minus infinity and no rival can lead by more than infinity, so neither
    // limit rejects anything here.
    const engine::speech::Acceptance everything{
        .minScorePerFrame = -std::numeric_limits<double>::infinity(),
        .rivalMargin = std::numeric_limits<double>::infinity()};
    engine::speech::Utterance utterance(decoder, {.english = everything, .spanish = everything});
    std::string error;
    Trial trial;
    if (!utterance.Begin(phrases, rivals, languageTag, error)) {
        // The error travels as the verdict's text, and the time stays 0.
        trial.verdict.text = error;
        return trial;
    }
    std::optional<engine::speech::Verdict> verdict;
    // Stops at the first verdict, leaving later samples unheard; the last piece may be shorter
    // than a frame.
    for (std::size_t at = 0; at < heard.size() && !verdict; at += kFrameSamples) {
        verdict = utterance.Hear(
            std::span(heard).subspan(at, std::min(kFrameSamples, heard.size() - at)));
    }
    // Finish is called only when the whole sound passed without a verdict.
    trial.verdict = verdict ? *verdict : utterance.Finish();
    trial.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return trial;
}

}  // namespace tovik::recognition_rate
