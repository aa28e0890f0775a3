/*
 * Synthesises a fixed set of mono test sounds in memory, without reading recordings. Noise draws
 * seeded random samples, shapes their spectrum and scales the result to a wanted peak; NonSpeech
 * adds silence, a sine tone and a burst to those noises. Fixed seeds make a run repeatable with
 * the same standard library.
 */
#include "tools/recognition-rate/NonSpeech.h"

#include <cmath>
#include <numbers>
#include <random>

namespace tovik::recognition_rate {
namespace {

constexpr int kRate = 16000;
// Multiplying first keeps this in whole numbers: 16000 * 3 / 2 = 24000 samples.
constexpr std::size_t kLength = kRate * 3 / 2;

enum class Colour { White, Pink, Brown };

engine::audio::SampleBuffer Noise(Colour colour, float level, unsigned seed) {
    std::mt19937 draws(seed);
    std::normal_distribution<float> white(0, 1);
    std::vector<float> samples(kLength);
    // Pink by Paul Kellet's three-pole filter; brown as leaky integrated white.
    float b0 = 0, b1 = 0, b2 = 0, brown = 0;
    float peak = 0;
    for (float& sample : samples) {
        const float w = white(draws);
        switch (colour) {
            case Colour::White:
                sample = w;
                break;
            case Colour::Pink:
                b0 = 0.99765f * b0 + w * 0.0990460f;
                b1 = 0.96300f * b1 + w * 0.2965164f;
                b2 = 0.57000f * b2 + w * 1.0526913f;
                sample = b0 + b1 + b2 + w * 0.1848f;
                break;
            case Colour::Brown:
                // The factor just below 1 lets old input fade, so the running sum can't wander off
                // without limit.
                brown = 0.995f * brown + 0.05f * w;
                sample = brown;
                break;
        }
        peak = std::max(peak, std::abs(sample));
    }
    // The three colours come out at different strengths, so the peak is known only after the first
    // pass. Here `level` becomes the largest absolute sample, not the average loudness: 0.001 is
    // -60 dB relative to full scale.
    for (float& sample : samples) {
        sample *= level / peak;
    }
    return {1, kRate, std::move(samples)};
}

}  // namespace

std::vector<NamedSound> NonSpeech() {
    std::vector<NamedSound> sounds{{"silence", {1, kRate, std::vector<float>(kLength)}},
                                   {"hiss -60 dB", Noise(Colour::White, 0.001f, 1)}};
    // Seed 1 went to the hiss; the nine noises below take 2 to 10, so no two share their draws.
    unsigned seed = 2;
    const struct {
        float level;
        const char* name;
    } levels[] = {{0.02f, "0.02"}, {0.1f, "0.1"}, {0.3f, "0.3"}};
    for (const auto& [level, name] : levels) {
        for (const auto& [colour, colourName] : {std::pair{Colour::White, "white "},
                                                 {Colour::Pink, "pink "},
                                                 {Colour::Brown, "brown "}}) {
            std::string named(colourName);
            named.append(name);
            sounds.push_back({std::move(named), Noise(colour, level, seed++)});
        }
    }
    engine::audio::SampleBuffer hum{1, kRate, std::vector<float>(kLength)};
    for (std::size_t i = 0; i < kLength; ++i) {
        hum.samples[i] =
            0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / kRate));
    }
    sounds.push_back({"tone 440 Hz", std::move(hum)});
    engine::audio::SampleBuffer click{1, kRate, std::vector<float>(kLength)};
    // Samples 8000 to 8799: 800 samples, or 50 ms, starting half a second in, with silence on both
    // sides.
    for (std::size_t i = kRate / 2; i < kRate / 2 + kRate / 20; ++i) {
        click.samples[i] = (i % 2 == 0 ? 0.5f : -0.5f);
    }
    sounds.push_back({"click 50 ms", std::move(click)});
    return sounds;
}

}  // namespace tovik::recognition_rate
