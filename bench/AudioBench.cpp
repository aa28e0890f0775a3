// The mixer's cost for a busy moment: sixteen voices at assorted rates and pitches.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "bench/Budget.h"
#include "engine/audio/Mixer.h"

namespace {

using engine::audio::AudioChannel;
using engine::audio::AudioClip;
using engine::audio::Mixer;
using engine::audio::SampleBuffer;

constexpr int kChannels = 16;
constexpr int kBlockFrames = Mixer::kOutputRate / 60;
constexpr int kBlocksPerSecond = Mixer::kOutputRate / kBlockFrames;
constexpr double kClipSeconds = 3.0;

std::shared_ptr<AudioClip> ToneClip(int index) {
    constexpr int kRates[] = {48000, 44100, 22050, 32000};
    SampleBuffer tone{1 + index % 2, kRates[index % 4], {}};
    const auto frames = static_cast<std::size_t>(kClipSeconds * tone.sampleRate);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double phase =
            2 * std::numbers::pi * (200.0 + 50.0 * index) * frame / tone.sampleRate;
        tone.samples.insert(tone.samples.end(), static_cast<std::size_t>(tone.channels),
                            0.05f * static_cast<float>(std::sin(phase)));
    }
    return AudioClip::FromSamples("tone", std::move(tone));
}

// Each iteration mixes one second of output in frame-sized blocks, so the "real time" counter
// is the share of one core that mixing takes.
void MixSixteenBusyChannels(benchmark::State& state) {
    Mixer mixer;
    std::vector<AudioChannel*> channels;
    for (int i = 0; i < kChannels; ++i) {
        AudioChannel& channel = mixer.CreateChannel();
        channel.SetClip(ToneClip(i));
        channel.SetPitch(0.5f + 0.1f * static_cast<float>(i));
        channel.SetLoop(i % 2 == 0);
        channels.push_back(&channel);
    }
    std::vector<float> block(kBlockFrames * Mixer::kOutputChannels);
    for (auto _ : state) {
        for (int b = 0; b < kBlocksPerSecond; ++b) {
            // Clips that do not loop start again, so every voice is busy all the time.
            for (AudioChannel* channel : channels) {
                if (!channel->IsPlaying()) {
                    channel->Play();
                }
            }
            mixer.Mix(block);
            benchmark::DoNotOptimize(block.data());
        }
    }
    state.counters["channels"] = kChannels;
    state.counters["real_time_fraction"] = benchmark::Counter(
        1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(MixSixteenBusyChannels)->Unit(benchmark::kMillisecond);
// A second of sound mixed in a small fraction of a core.
const tovik::bench::Budget kMixBudget{
    "MixSixteenBusyChannels", std::chrono::milliseconds{1000} / tovik::bench::kSmallFraction};

}  // namespace
