/*
 * Turns a parsed recipe into finished samples in two stages. EventList first flattens layers,
 * repetitions and track notes into a list of Events with absolute start times, gates and seeds;
 * Render then runs one Voice per event and sums them into a single mix. The mix passes echo,
 * offset removal, end fade and scaling in that order, since each step works on the result of the
 * one before. Events point into the recipe's layers, so the recipe must outlive them. Limits on
 * events, length and total work are checked before any sample is computed.
 */
#include "app/tovik-content/synth/RecipeRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "app/tovik-content/synth/Voice.h"

namespace tovik::content::synth {
namespace {

constexpr double kMaxSeconds = 60.0;
constexpr std::size_t kMaxEvents = 200000;
// Samples of all events together: a few seconds of rendering at the very most.
constexpr double kMaxEventSamples = 400e6;
constexpr double kEndFadeSeconds = 0.005;
constexpr double kHeadroom = 0.999;

std::string Text(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Where the events of a layer go: their origin, the held time a note gives them, and the
// transposition, volume and seed they share.
struct Placement {
    // An empty `noteGate` marks a layer outside the tracks, whose held time then comes from the
    // layer or from the length of the sound.
    double origin = 0.0;
    std::optional<double> noteGate;
    double pitchScale = 1.0;
    double volume = 1.0;
    std::uint64_t seed = 0;
};

class EventList {
public:
    EventList(const Recipe& recipe, double nominalLength)
        : recipe_(recipe), nominalLength_(nominalLength) {}

    // Appends to the list, so it is meant to run once per object. `error` is written only when the
    // result is false.
    bool Build(std::string& error) {
        for (std::size_t i = 0; i < recipe_.layers.size(); ++i) {
            Placement placement;
            // Layers take salts from 1 up and tracks from 1000 up, so the two draw from different
            // seeds as long as there are fewer than 1000 layers.
            placement.seed = MixSeed(recipe_.seed, i + 1);
            Add(recipe_.layers[i], placement);
        }
        if (!recipe_.tracks.empty()) {
            AddTracks();
        }
        if (tooMany_) {
            error = "the recipe makes more than " + std::to_string(kMaxEvents) +
                    " notes and repetitions";
            return false;
        }
        return true;
    }

    const std::vector<Event>& Events() const { return events_; }

private:
    void AddTracks() {
        // Tempo and beats are read without a check: a recipe with tracks must have both set.
        const double secondsPerBeat = 60.0 / *recipe_.tempo;
        const double beats = *recipe_.beats;
        for (std::size_t t = 0; t < recipe_.tracks.size(); ++t) {
            const TrackSpec& track = recipe_.tracks[t];
            // The first layer with a frequency sets the pitch that notes are measured against. It
            // stays 0 when no layer has one, and notes then leave the pitch alone.
            double reference = 0.0;
            for (const LayerSpec& layer : track.instrument) {
                if (!layer.frequency.empty()) {
                    reference = layer.BaseFrequency();
                    break;
                }
            }
            // Rounded because note values such as 1/3 add up inexactly: 32 beats over a track of 4
            // must give 8 passes, not 7.
            const auto times = static_cast<int>(std::llround(beats / track.beats));
            std::uint64_t noteNumber = 0;
            for (int pass = 0; pass < times; ++pass) {
                for (const Note& note : track.notes) {
                    // Counts on across passes and over rests, so a repeated bar gets fresh noise
                    // and jitter each time instead of an exact copy.
                    ++noteNumber;
                    for (std::size_t p = 0; p < note.pitches.size(); ++p) {
                        const double pitch = note.pitches[p];
                        for (std::size_t l = 0; l < track.instrument.size(); ++l) {
                            Placement placement;
                            placement.origin =
                                (pass * track.beats + note.startBeat) * secondsPerBeat;
                            placement.noteGate = note.beats * secondsPerBeat * track.gate;
                            // With a reference of 440 Hz, a note at 880 Hz gives 2, so a second
                            // layer at 660 Hz sounds at 1320 and keeps its interval. A pitch of 0
                            // or less plays the instrument at its own frequency.
                            placement.pitchScale =
                                pitch > 0.0 && reference > 0.0 ? pitch / reference : 1.0;
                            placement.volume = track.volume;
                            // `p * 64 + l` is distinct for each pitch and layer of a note while an
                            // instrument has at most 64 layers: pitch 1, layer 2 gives 66.
                            placement.seed = MixSeed(
                                MixSeed(MixSeed(recipe_.seed, 1000 + t), noteNumber), p * 64 + l);
                            Add(track.instrument[l], placement);
                        }
                    }
                }
            }
        }
    }

    void Add(const LayerSpec& layer, const Placement& placement) {
        NoiseSource jitter(MixSeed(placement.seed, 0x6A177E5));
        const RepeatSpec& repeat = layer.repeat;
        for (int k = 0; k < repeat.count; ++k) {
            // All three values are drawn for each repetition, even where a jitter amount is 0, so
            // changing one amount leaves the other draws as they were.
            const double late = jitter.Uniform();
            const double pitch = jitter.Signed();
            const double quieter = jitter.Uniform();
            if (events_.size() >= kMaxEvents) {
                // Ends only this call; later calls reach the same check at their first repetition,
                // so the list stops growing and Build reports it.
                tooMany_ = true;
                return;
            }
            Event event;
            event.layer = &layer;
            event.start = placement.origin + layer.start + k * repeat.every + repeat.jitter * late;
            event.pitchScale = placement.pitchScale * (1.0 + repeat.pitchJitter * pitch);
            event.volume = layer.volume * placement.volume * (1.0 - repeat.volumeJitter * quieter);
            event.seed = MixSeed(placement.seed, static_cast<std::uint64_t>(k));
            // An explicit length wins, then the repeat interval, then the note, then the rest of
            // the sound. Repeated every 0.5 s with a release of 0.05 s, a layer is held 0.45 s, so
            // its tail ends as the next one starts. Where the time left is too short or negative,
            // attack plus decay is the least.
            const double leastGate = layer.attack + layer.decay;
            if (layer.length) {
                event.gate = *layer.length;
            } else if (repeat.count > 1) {
                event.gate = std::max(leastGate, repeat.every - layer.release);
            } else if (placement.noteGate) {
                event.gate = *placement.noteGate;
            } else {
                event.gate = std::max(leastGate, nominalLength_ - event.start - layer.release);
            }
            events_.push_back(event);
        }
    }

    const Recipe& recipe_;
    double nominalLength_;
    std::vector<Event> events_;
    bool tooMany_ = false;
};

// Adds each sample `delay` later, `feedback` quieter, again and again; around the loop when the
// sound loops (run over enough periods that the start no longer matters, keeping the last).
void ApplyEcho(std::vector<double>& mix, const EchoSpec& echo, double sampleRate, bool loop) {
    const auto n = static_cast<long long>(mix.size());
    // At least one sample: with 0 a sample would feed on itself below, and `i % delay` would
    // divide by zero.
    const long long delay = std::max(1LL, std::llround(echo.delay * sampleRate));
    if (!loop) {
        // Running forwards in place matters: `mix[i - delay]` already holds its own echoes, which
        // is how the copies at 2·delay and later arise.
        for (long long i = delay; i < n; ++i) {
            mix[i] += echo.feedback * mix[i - delay];
        }
        return;
    }
    if (echo.feedback <= 0.0 || n == 0) {
        return;
    }
    const double echoesPerPeriod = static_cast<double>(n) / static_cast<double>(delay);
    // The number of echoes until one falls to a millionth. With feedback 0.5 that is about 19.9;
    // at 4 echoes per period this takes 5 periods, plus one to keep, so 6. The logarithm needs a
    // feedback between 0 and 1, and the cap of 64 bounds the work for short loops with strong
    // feedback.
    const double needed = std::log(1e-6) / std::log(echo.feedback);
    const long long periods = std::clamp<long long>(
        static_cast<long long>(std::ceil(needed / echoesPerPeriod)) + 1, 2, 64);
    const std::vector<double> input(mix);
    // ring[i % delay] holds the output `delay` samples before sample i.
    std::vector<double> ring(static_cast<std::size_t>(delay), 0.0);
    const long long total = n * periods;
    for (long long i = 0; i < total; ++i) {
        double& earlier = ring[static_cast<std::size_t>(i % delay)];
        earlier = input[static_cast<std::size_t>(i % n)] + echo.feedback * earlier;
        if (i >= total - n) {
            mix[static_cast<std::size_t>(i % n)] = earlier;
        }
    }
}

// A one-pole high-pass at 20 Hz, which takes out any offset (a rumble of slow noise can leave
// one). Around a loop it runs twice, keeping the second pass, so that the loop stays seamless.
void RemoveOffset(std::vector<double>& mix, double sampleRate, bool loop) {
    const double pole = std::exp(-2.0 * std::numbers::pi * 20.0 / sampleRate);
    double previousIn = 0.0;
    double previousOut = 0.0;
    // Counts down so that pass 1 is the last. The first of two passes only warms up the filter
    // state and leaves the mix untouched, so the second filters the same input.
    for (int pass = loop ? 2 : 1; pass > 0; --pass) {
        for (double& sample : mix) {
            const double in = sample;
            previousOut = in - previousIn + pole * previousOut;
            previousIn = in;
            if (pass == 1) {
                sample = previousOut;
            }
        }
    }
}

}  // namespace

std::optional<RenderedSound> Render(const Recipe& recipe, std::string& error) {
    const double rate = recipe.sampleRate;
    const bool tracks = !recipe.tracks.empty();
    const double trackSeconds = tracks ? *recipe.beats * 60.0 / *recipe.tempo : 0.0;
    // An explicit duration takes precedence over the length of the tracks.
    const double nominal = recipe.duration.value_or(trackSeconds);

    EventList list(recipe, nominal);
    if (!list.Build(error)) {
        return std::nullopt;
    }
    const auto& events = list.Events();

    double seconds = nominal;
    // Only here may late notes and releases lengthen the sound. With a duration they are cut at
    // the end; in a loop they wrap to the start.
    if (!recipe.loop && !recipe.duration) {
        for (const Event& event : events) {
            seconds = std::max(seconds, event.start + event.AudibleLength());
        }
    }
    // The small tolerance lets through a length computed from beats and tempo that lands a
    // rounding error above the limit.
    if (seconds > kMaxSeconds + 1e-9) {
        error =
            "duration: the sound would last " + Text(seconds) + " s; at most " + Text(kMaxSeconds);
        return std::nullopt;
    }
    // At least one sample, which also keeps `at % n` below from dividing by zero.
    const auto n = std::max(1LL, std::llround(seconds * rate));

    double work = 0.0;
    for (const Event& event : events) {
        work += event.AudibleLength() * rate;
    }
    if (work > kMaxEventSamples) {
        error = "the notes and repetitions together would take too long to render";
        return std::nullopt;
    }

    std::vector<double> mix(static_cast<std::size_t>(n), 0.0);
    for (const Event& event : events) {
        const long long first = std::llround(event.start * rate);
        const auto count = static_cast<long long>(std::ceil(event.AudibleLength() * rate));
        if (!recipe.loop && first >= n) {
            continue;
        }
        Voice voice(event, recipe.sampleRate);
        for (long long i = 0; i < count; ++i) {
            const long long at = first + i;
            const double value = voice.Next();
            if (recipe.loop) {
                // In a loop of 1000 samples, an event of 300 starting at 900 fills 900 to 999 and
                // then 0 to 199. One longer than the loop wraps several times.
                mix[static_cast<std::size_t>(at % n)] += value;
            } else if (at < n) {
                mix[static_cast<std::size_t>(at)] += value;
            } else {
                break;
            }
        }
    }

    if (recipe.echo) {
        ApplyEcho(mix, *recipe.echo, rate, recipe.loop);
    }
    RemoveOffset(mix, rate, recipe.loop);
    if (!recipe.loop) {
        // The last sample is multiplied by 0. At 22050 Hz the fade covers 110 samples, the first
        // of them kept at 109/110; a shorter sound fades over its whole length.
        const auto fade = std::min<long long>(n, std::llround(kEndFadeSeconds * rate));
        for (long long i = 0; i < fade; ++i) {
            mix[static_cast<std::size_t>(n - 1 - i)] *= static_cast<double>(i) / fade;
        }
    }
    double highest = 0.0;
    for (double& sample : mix) {
        sample *= recipe.gain;
        highest = std::max(highest, std::abs(sample));
    }
    double scale = 1.0;
    // A given peak scales up as well as down, while the headroom only scales down: a highest
    // sample of 2 gives 0.4995. A silent mix keeps scale 1, which avoids dividing by zero.
    if (recipe.peak && highest > 0.0) {
        scale = *recipe.peak / highest;
    } else if (highest > kHeadroom) {
        scale = kHeadroom / highest;
    }

    RenderedSound sound;
    sound.sampleRate = recipe.sampleRate;
    sound.samples.reserve(mix.size());
    for (const double sample : mix) {
        sound.samples.push_back(static_cast<float>(std::clamp(sample * scale, -1.0, 1.0)));
    }
    return sound;
}

}  // namespace tovik::content::synth
