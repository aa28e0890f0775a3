/*
 * Computes the sound of one event sample by sample, along with the seeded random numbers that
 * noise and jitter draw on. Each call of Voice::Next works out the frequency, runs the oscillator,
 * passes the result through the filters and then applies envelope, volume and tremolo. Phases,
 * filter memories and the noise source carry over from call to call, so samples come strictly in
 * order from the event's start and a voice cannot seek or rewind.
 */
#include "app/tovik-content/synth/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovik::content::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The correction that takes the step out of a jump of 2 at phase 0 (PolyBLEP), so that square
// and saw waves do not alias.
double Blep(double phase, double step) {
    // Covers one step on either side of the jump: with a step of 0.01, phase 0.995 gives 0.25 and
    // phase 0.005 gives -0.25. The step must be above 0, which callers check.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) {
    return phase - std::floor(phase);
}

// From a to b in equal ratios as `progress` goes from 0 to 1.
double Glide(double a, double b, double progress) {
    // Equal ratios mean that 200 to 800 passes 400 halfway. Both ends should be above 0, as the
    // ratio is undefined from 0; equal ends skip the power.
    return a == b ? a : a * std::pow(b / a, progress);
}

}  // namespace

// The state moves by an odd constant, so it takes 2^64 draws to come round, and the shifts and
// multiplications scramble it. Unsigned overflow wraps, which makes the sequence the same on every
// platform.
std::uint64_t NoiseSource::Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Seed and salt are not interchangeable, and nested calls build a seed from several numbers, as
// the renderer does for track, note and layer.
std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t salt) {
    NoiseSource source(seed * 0x100000001B3ull ^ (salt + 0x632BE59BD9B4E019ull));
    return source.Next();
}

double EnvelopeLevel(const LayerSpec& layer, double gate, double t) {
    const auto held = [&layer](double x) {
        // An attack, decay or release of 0 fails its comparison or returns early, so none of the
        // divisions here meets a zero.
        if (x < layer.attack) {
            return x / layer.attack;
        }
        x -= layer.attack;
        if (x < layer.decay) {
            const double rest = 1.0 - x / layer.decay;
            // With attack 0.1, decay 0.2 and sustain 0.5, time 0.2 is halfway down the decay: 0.5
            // + 0.5 · 0.25 = 0.625.
            return layer.sustain + (1.0 - layer.sustain) * rest * rest;
        }
        return layer.sustain;
    };
    if (t < 0.0) {
        return 0.0;
    }
    if (t < gate) {
        return held(t);
    }
    const double x = t - gate;
    if (x >= layer.release) {
        return 0.0;
    }
    const double rest = 1.0 - x / layer.release;
    // Starts from the level reached at the gate, not from the sustain level, so a note let go
    // halfway through its attack fades from 0.5 without a jump.
    return held(gate) * rest * rest;
}

Voice::Voice(const Event& event, int sampleRate)
    : event_(event),
      layer_(*event.layer),
      sampleRate_(sampleRate),
      length_(event.Length()),
      noise_(event.seed) {
    for (const double amplitude : layer_.harmonics) {
        harmonicSum_ += amplitude;
    }
    // A constant pitch lets Frequency skip the curve, sweep and vibrato for each sample.
    steady_ = layer_.frequency.size() == 1 && !layer_.sweepTo && layer_.vibrato.depth == 0.0;
    noiseFrom_ = noise_.Signed();
    noiseTo_ = noise_.Signed();
    filters_.resize(layer_.filters.size());
    for (std::size_t i = 0; i < filters_.size(); ++i) {
        // Filters with a fixed cutoff are tuned only here; Filter retunes just the sweeping ones.
        Tune(filters_[i], layer_.filters[i], layer_.filters[i].cutoff);
    }
}

double Voice::Frequency(double t, double progress) const {
    const auto& points = layer_.frequency;
    if (steady_) {
        return std::clamp(points.front().hz * event_.pitchScale, 0.0, 0.49 * sampleRate_);
    }
    double hz = points.front().hz;
    // `sweepTo` takes effect only with a single frequency point; a curve of several points ignores
    // it.
    if (points.size() == 1) {
        if (layer_.sweepTo) {
            hz = Glide(hz, *layer_.sweepTo, progress);
        }
    } else if (t >= points.back().time) {
        hz = points.back().hz;
    } else if (t > points.front().time) {
        // `t` lies strictly between the first and last times here, so the search finds a point
        // with another before it. The points must be in order of time.
        const auto next = std::upper_bound(
            points.begin(), points.end(), t,
            [](double time, const FrequencyPoint& point) { return time < point.time; });
        const auto& a = *(next - 1);
        const auto& b = *next;
        hz = b.time > a.time ? Glide(a.hz, b.hz, (t - a.time) / (b.time - a.time)) : b.hz;
    }
    if (layer_.vibrato.depth > 0.0) {
        hz *= 1.0 + layer_.vibrato.depth * std::sin(kTwoPi * layer_.vibrato.rate * t);
    }
    // The transposition comes last, so sweeps and curves move with the note. The cap just under
    // half the sample rate keeps each phase step below 0.5.
    return std::clamp(hz * event_.pitchScale, 0.0, 0.49 * sampleRate_);
}

double Voice::Oscillate(double hz, double progress) {
    const double step = hz / sampleRate_;
    double value = 0.0;
    switch (layer_.wave) {
        case Wave::Sine:
            if (layer_.fm) {
                const auto& fm = *layer_.fm;
                const double index = fm.index + (fm.indexTo - fm.index) * progress;
                value = std::sin(kTwoPi * phase_ + index * std::sin(kTwoPi * modulatorPhase_));
                modulatorPhase_ = Wrap(modulatorPhase_ + step * fm.ratio);
            } else if (!layer_.harmonics.empty()) {
                // sin(kx) from sin((k-1)x) and sin((k-2)x): one sine and one cosine a sample.
                const double x = kTwoPi * phase_;
                const double twiceCos = 2.0 * std::cos(x);
                double before = 0.0;
                double current = std::sin(x);
                for (std::size_t k = 0; k < layer_.harmonics.size(); ++k) {
                    // Partials at or above half the sample rate would alias: at 5000 Hz and 44100
                    // samples per second, the fifth (25000 Hz) and later ones are left out. The
                    // sum below still counts them, so the remaining partials keep their level.
                    if (static_cast<double>(k + 1) * hz >= 0.5 * sampleRate_) {
                        break;
                    }
                    value += layer_.harmonics[k] * current;
                    const double next = twiceCos * current - before;
                    before = current;
                    current = next;
                }
                value /= harmonicSum_;
            } else {
                value = std::sin(kTwoPi * phase_);
            }
            break;
        case Wave::Square: {
            const double duty = layer_.duty;
            value = phase_ < duty ? 1.0 : -1.0;
            if (step > 0.0) {
                // The wave rises at phase 0 and falls at `duty`; the shifted phase is 0 at the
                // fall, whose correction has the opposite sign.
                value += Blep(phase_, step) - Blep(Wrap(phase_ + 1.0 - duty), step);
            }
            // Takes out the mean, which is not 0 for uneven duties: at 0.25 the levels become 1.5
            // and -0.5.
            value -= 2.0 * duty - 1.0;
            break;
        }
        case Wave::Triangle:
            // Shifted by a quarter period to start at 0 and rise, as the sine does. It has no
            // jumps, so it needs no step correction.
            value = 1.0 - 4.0 * std::abs(Wrap(phase_ + 0.25) - 0.5);
            break;
        case Wave::Saw:
            value = 2.0 * phase_ - 1.0;
            if (step > 0.0) {
                value -= Blep(phase_, step);
            }
            break;
        case Wave::Noise:
            if (layer_.frequency.empty()) {
                return noise_.Signed();
            }
            value = noiseFrom_ + (noiseTo_ - noiseFrom_) * phase_;
            // Tests for the same wrap that the phase makes below, so a new target is drawn just as
            // the line reaches the old one. At 100 Hz and 44100 samples per second that is every
            // 441 samples.
            if (phase_ + step >= 1.0) {
                noiseFrom_ = noiseTo_;
                noiseTo_ = noise_.Signed();
            }
            break;
    }
    phase_ = Wrap(phase_ + step);
    return value;
}

void Voice::Tune(FilterState& state, const FilterSpec& spec, double cutoff) const {
    // The tangent grows without bound towards half the sample rate, hence the cap. The filter's
    // memories `ic1` and `ic2` stay untouched, so a sweep can retune in mid-sound.
    state.g = std::tan(std::numbers::pi * std::min(cutoff, 0.49 * sampleRate_) / sampleRate_);
    state.k = 1.0 / spec.q;
    state.a1 = 1.0 / (1.0 + state.g * (state.g + state.k));
    state.a2 = state.g * state.a1;
    state.a3 = state.g * state.a2;
}

// A state-variable filter in trapezoidal form (stable while its cutoff moves); the band-pass is
// scaled to unit gain at its centre.
double Voice::Filter(double input, double progress) {
    double value = input;
    for (std::size_t i = 0; i < filters_.size(); ++i) {
        const FilterSpec& spec = layer_.filters[i];
        FilterState& state = filters_[i];
        if (spec.cutoffTo != spec.cutoff) {
            Tune(state, spec, Glide(spec.cutoff, spec.cutoffTo, progress));
        }
        const double v3 = value - state.ic2;
        const double v1 = state.a1 * state.ic1 + state.a2 * v3;
        const double v2 = state.ic2 + state.a2 * state.ic1 + state.a3 * v3;
        state.ic1 = 2.0 * v1 - state.ic1;
        state.ic2 = 2.0 * v2 - state.ic2;
        switch (spec.kind) {
            case FilterKind::Lowpass:
                value = v2;
                break;
            case FilterKind::Highpass:
                value = value - state.k * v1 - v2;
                break;
            case FilterKind::Bandpass:
                value = state.k * v1;
                break;
        }
    }
    return value;
}

double Voice::Next() {
    const double t = static_cast<double>(index_) / sampleRate_;
    ++index_;
    const double progress = length_ > 0.0 ? std::min(t / length_, 1.0) : 1.0;
    const double hz = layer_.frequency.empty() ? 0.0 : Frequency(t, progress);
    double value = Filter(Oscillate(hz, progress), progress);
    // The envelope comes after the filters, so their ringing is silenced with the release too.
    value *= EnvelopeLevel(layer_, event_.gate, t) * event_.volume;
    if (layer_.tremolo.depth > 0.0) {
        // Starts at full volume and dips to 1 - depth half a wobble later: a depth of 0.4 swings
        // between 1 and 0.6.
        value *=
            1.0 - layer_.tremolo.depth * 0.5 * (1.0 - std::cos(kTwoPi * layer_.tremolo.rate * t));
    }
    return value;
}

}  // namespace tovik::content::synth
