// The speech recognizer's cost: decoding a one-word clip on its worker, and the longest frame
// of the app's own thread while it listens.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "app/tovik-content/Resampler.h"
#include "app/tovik-content/voice/SpokenText.h"
#include "bench/Budget.h"
#include "engine/audio/HeadlessMicrophone.h"
#include "engine/speech/PocketsphinxRecognizer.h"
#include "engine/speech/Utterance.h"
#include "src/speech/SpokenVocabulary.h"

namespace {

using engine::speech::SphinxDecoder;

constexpr double kFrame = 1.0 / 60;
// A speaking step's grammar: the word and four others of its group.
const std::vector<std::string> kStep{"seven", "three", "eleven", "nine", "two"};

engine::audio::SampleBuffer Seven() {
    tovik::content::SpokenText voice;
    std::string error;
    auto sound = voice.Speak("seven", "English", error);
    return sound.value_or(engine::audio::SampleBuffer{});
}

std::vector<std::int16_t> AtModelRate(const engine::audio::SampleBuffer& sound) {
    const auto clip =
        tovik::content::Resample({sound.samples, sound.sampleRate}, SphinxDecoder::kSampleRate);
    std::vector<std::int16_t> pcm(SphinxDecoder::kSampleRate / 4, 0);
    for (const float sample : clip.samples) {
        pcm.push_back(static_cast<std::int16_t>(std::lround(sample * 32767)));
    }
    pcm.resize(pcm.size() + SphinxDecoder::kSampleRate, 0);
    return pcm;
}

// The argument 1: the sound is also decoded against the app's whole English vocabulary, as
// every hinted recording is.
void DecodeOneWordClip(benchmark::State& state) {
    std::string error;
    const auto decoder = SphinxDecoder::Shared(error);
    const std::vector<std::int16_t> clip = AtModelRate(Seven());
    const auto texts =
        engine::services::Localization::Load(TOVIK_CONTENT_DIR "/localization", error);
    const std::vector<std::string> rivals = state.range(0) == 1 && texts
                                                ? tovik::SpokenVocabulary(*texts, "en-US")
                                                : std::vector<std::string>{};
    engine::speech::Utterance utterance(*decoder, {});
    constexpr std::size_t kFrameSamples = SphinxDecoder::kSampleRate / 60;
    for (auto _ : state) {
        utterance.Begin(kStep, rivals, "en-US", error);
        std::optional<engine::speech::Verdict> verdict;
        for (std::size_t at = 0; at < clip.size() && !verdict; at += kFrameSamples) {
            verdict = utterance.Hear(
                std::span(clip).subspan(at, std::min(kFrameSamples, clip.size() - at)));
        }
        if (!verdict) {
            verdict = utterance.Finish();
        }
        benchmark::DoNotOptimize(verdict->text);
    }
}
BENCHMARK(DecodeOneWordClip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// Well before the child wonders whether anyone listened: the end of speech itself is noticed
// only half a second into the silence after it.
const tovik::bench::Budget kDecodeBudget{"DecodeOneWordClip", std::chrono::milliseconds{150}};

// Each iteration is one listening, "seven" said into the microphone, frame by frame until the
// verdict; its time is that of the longest frame of the app's thread.
void LongestFrameWhileListening(benchmark::State& state) {
    engine::audio::HeadlessMicrophone microphone;
    engine::speech::PocketsphinxRecognizer recognizer(microphone, {});
    const engine::audio::SampleBuffer seven = Seven();
    bool decided = false;
    recognizer.Listener().OnFinalResult.Subscribe([&](const std::string&) { decided = true; });
    recognizer.Listener().OnErrorDuringRecording.Subscribe(
        [&](const std::string&) { decided = true; });
    recognizer.SetHint(kStep);
    for (auto _ : state) {
        decided = false;
        recognizer.StartRecording(false);
        microphone.Say(microphone.Devices().front(), seven);
        std::chrono::duration<double> longest{0};
        while (!decided) {
            const auto start = std::chrono::steady_clock::now();
            microphone.Advance(kFrame);
            recognizer.AdvanceFrame(kFrame);
            longest = std::max(
                longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start));
            // Frames come at their pace; the worker decodes in between.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        state.SetIterationTime(longest.count());
    }
}
BENCHMARK(LongestFrameWhileListening)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
// Listening takes a small fraction of the frame; decoding happens elsewhere.
const tovik::bench::Budget kListeningFrameBudget{
    "LongestFrameWhileListening", tovik::bench::kFrame / tovik::bench::kSmallFraction};

}  // namespace
