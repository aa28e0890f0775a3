#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A recipe once read and checked (RecipeParser.h), ready to render (RecipeRenderer.h). The
// fields and their meaning are documented with the recipe format in RecipeSynth.h.

namespace tovik::content::synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

enum class FilterKind { Lowpass, Highpass, Bandpass };

struct FrequencyPoint {
    double time = 0.0;
    double hz = 0.0;
};

// A wobble of the pitch or the volume; a depth of 0 is none.
struct Wobble {
    double rate = 0.0;
    double depth = 0.0;
};

struct FilterSpec {
    FilterKind kind = FilterKind::Lowpass;
    double cutoff = 1000.0;
    double cutoffTo = 1000.0;
    double q = 0.707;
};

struct FmSpec {
    double ratio = 1.0;
    double index = 0.0;
    double indexTo = 0.0;
};

struct RepeatSpec {
    int count = 1;
    double every = 0.0;
    double jitter = 0.0;
    double pitchJitter = 0.0;
    double volumeJitter = 0.0;
};

struct LayerSpec {
    Wave wave = Wave::Sine;
    // Empty: white noise. One point: a steady pitch. More: a pitch curve.
    std::vector<FrequencyPoint> frequency;
    std::optional<double> sweepTo;
    double volume = 0.5;
    double start = 0.0;
    std::optional<double> length;
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.05;
    Wobble vibrato;
    Wobble tremolo;
    std::optional<FmSpec> fm;
    std::vector<double> harmonics;
    double duty = 0.5;
    std::vector<FilterSpec> filters;
    RepeatSpec repeat;

    // The frequency the layer starts at; 0 for white noise.
    double BaseFrequency() const { return frequency.empty() ? 0.0 : frequency.front().hz; }
};

// One note of a track; an empty pitch list is a rest. A pitch of 0 is a hit at the instrument's
// own frequency.
struct Note {
    double startBeat = 0.0;
    double beats = 1.0;
    std::vector<double> pitches;
};

struct TrackSpec {
    std::vector<LayerSpec> instrument;
    std::vector<Note> notes;
    double beats = 0.0;
    double volume = 1.0;
    double gate = 1.0;
};

struct EchoSpec {
    double delay = 0.25;
    double feedback = 0.3;
};

struct Recipe {
    int sampleRate = 44100;
    std::optional<double> duration;
    bool loop = false;
    std::optional<double> tempo;
    std::optional<double> beats;
    double gain = 1.0;
    std::optional<double> peak;
    std::uint32_t seed = 1;
    std::optional<EchoSpec> echo;
    std::vector<LayerSpec> layers;
    std::vector<TrackSpec> tracks;
};

}  // namespace tovik::content::synth
