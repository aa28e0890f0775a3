#pragma once

#include <cstdint>
#include <vector>

#include "app/tovik-content/synth/RecipeModel.h"

namespace tovik::content::synth {

// A small deterministic generator (SplitMix64), the same on every platform, for noise and
// jitter.
class NoiseSource {
public:
    explicit NoiseSource(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // In [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // In [-1, 1).
    double Signed() { return 2.0 * Uniform() - 1.0; }

private:
    std::uint64_t state_;
};

// A seed drawn from two numbers, so that every layer, note and repetition has its own noise.
std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t salt);

// One sounding of a layer: its start in the sound, how long it is held before its release, and
// the transposition and volume a note or a repetition gives it.
struct Event {
    const LayerSpec* layer = nullptr;
    double start = 0.0;
    double gate = 0.0;
    double pitchScale = 1.0;
    double volume = 1.0;
    std::uint64_t seed = 0;

    double Length() const { return gate + layer->release; }
    // How long it can be heard: as Length(), but a layer without sustain falls silent when its
    // decay ends if that comes before the end of its gate.
    double AudibleLength() const {
        const double fallen = layer->attack + layer->decay;
        return layer->sustain == 0.0 && gate >= fallen ? fallen : Length();
    }
};

// The envelope level of `layer` `t` seconds into a sounding held for `gate` seconds.
double EnvelopeLevel(const LayerSpec& layer, double gate, double t);

// Renders one event sample by sample from its start: oscillator or noise, filters, envelope,
// tremolo and volume.
class Voice {
public:
    Voice(const Event& event, int sampleRate);

    // The next sample; call Length() × sample rate times at most.
    double Next();

private:
    struct FilterState {
        double ic1 = 0.0;
        double ic2 = 0.0;
        double g = 0.0;
        double k = 0.0;
        double a1 = 0.0;
        double a2 = 0.0;
        double a3 = 0.0;
    };

    double Frequency(double t, double progress) const;
    double Oscillate(double hz, double progress);
    double Filter(double input, double progress);
    void Tune(FilterState& state, const FilterSpec& spec, double cutoff) const;

    Event event_;
    const LayerSpec& layer_;
    double sampleRate_;
    double length_;
    // A steady pitch: one frequency point, no sweep and no vibrato.
    bool steady_ = false;
    long long index_ = 0;
    double phase_ = 0.0;
    double modulatorPhase_ = 0.0;
    double harmonicSum_ = 0.0;
    double noiseFrom_ = 0.0;
    double noiseTo_ = 0.0;
    NoiseSource noise_;
    std::vector<FilterState> filters_;
};

}  // namespace tovik::content::synth
