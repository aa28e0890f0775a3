#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// A tiny synthesizer of our own: every sound effect and every game music loop of Tovik is
// rendered from a recipe of a few lines (content/sounds/recipes.json: SoundName name → recipe).
//
// A recipe is one JSON object. A sound is a sum of *layers* (tones or noise, each with its own
// envelope) and of *tracks* (an instrument playing a line of notes); a recipe has either or both.
//
// Recipe fields
//   sampleRate  22050 or 44100 (default 44100).
//   duration    seconds. Required for layers alone; with tracks it defaults to their beats, or
//               longer until the last note has died away; a loop with tracks lasts its beats.
//   loop        true: the sound repeats seamlessly. Whatever rings past the end is added to the
//               start, so the last sample joins the first as if it went on forever.
//   tempo       beats per minute (required with tracks).
//   beats       the length of the tracks in beats (default: the longest track). A shorter track
//               repeats to fill it, so its length must divide it (a 4-beat drum part in 32 beats).
//   gain        multiplies the mix (default 1).
//   peak        when given, the mix is scaled so that its highest sample is this (0 to 1].
//   seed        an integer (default 1) from which all noise and jitter is drawn: a recipe always
//               renders the same samples.
//   echo        {"delay": s, "feedback": 0 … 0.95}: copies delay, 2·delay, … later, each quieter
//               by the feedback (wrapping around a loop).
//   layers      a list of layers (below).
//   tracks      a list of {"instrument": layer or {"layers": [layer, …]}, "notes": "…",
//               "volume": factor (default 1), "gate": part of each note value held (default 1)}.
// The mix passes a 20 Hz high-pass, so that it never carries an offset. If it still goes past ±1
// it is scaled down to fit; a sound that does not loop is faded out over its last 5 ms so that
// it never ends in a click.
//
// Layer fields (all but wave optional)
//   wave       "sine", "square", "triangle", "saw" or "noise".
//   frequency  Hz, or a pitch curve [[time s, Hz], …] (followed in steps of equal ratio, held
//              before the first and after the last point). Required for tones outside tracks;
//              an instrument's defaults to 440. For noise it is optional: without it the noise
//              is white, with it the noise is a random curve changing at that rate (a rumble).
//   sweepTo    Hz at the end of the layer: the pitch glides there in equal ratios.
//   volume     peak amplitude (default 0.5).
//   start      seconds after the start of the sound (or of the note) (default 0).
//   length     seconds the layer is held before its release. Default: until the end of the
//              sound less the release; for a repeated layer its interval less the release; in a
//              track, the note's value times the track's gate (outside tracks, at least attack
//              plus decay).
//   attack     seconds from silence to full volume, straight (default 0.005).
//   decay      seconds from full volume down to the sustain level, curved (default 0).
//   sustain    level 0 … 1 held after the decay (default 1).
//   release    seconds from the level at the end of `length` down to silence, curved
//              (default 0.05). The release comes after `length`.
//   vibrato    {"rate": Hz, "depth": part of the frequency}: the pitch wobbles.
//   tremolo    {"rate": Hz, "depth": 0 … 1}: the volume wobbles, dipping by depth.
//   fm         {"ratio": r, "index": i, "indexTo": i2}: sine only; a second sine at r times the
//              frequency bends the phase by up to i radians, going to i2 over the layer (bells,
//              metal).
//   harmonics  [a1, a2, …]: sine only; partials 1, 2, 3, … with these relative amplitudes
//              (scaled so that they add up to the volume).
//   duty       square only: the part of each period spent high (default 0.5).
//   filter     {"lowpass" | "highpass" | "bandpass": Hz, "to": Hz, "q": resonance (default
//              0.707)}, or a list of such filters applied in turn. "to" sweeps the cutoff.
//   repeat     {"count": n, "every": s, "jitter": s, "pitchJitter": part, "volumeJitter":
//              part}: the layer sounds n times, every s seconds, each time up to jitter seconds
//              late, up to pitchJitter higher or lower and up to volumeJitter quieter (drawn
//              from the seed).
// Every sweep (sweepTo, filter "to", fm "indexTo") runs over the whole layer, release included.
//
// Notes, separated by spaces: PITCH:BEATS, where PITCH is a note name with octave (C4 is
// middle C, A4 is 440 Hz; sharps and flats as F#3, Bb5), several joined by "+" for a chord
// (C4+E4+G4), R for a rest, or x for a hit at the instrument's own frequency (drums). BEATS is a
// number (1, 0.5, 1.5) or a fraction (1/3); ":BEATS" may be left out for 1. "|" may separate
// bars and is ignored. A note transposes the whole instrument: its first pitched layer sounds at
// the note's pitch and the others keep their interval to it.
//
// Example: a balloon pop, a burst of noise closing down, over a short low thump:
//   {"duration": 0.3, "layers": [
//     {"wave": "noise", "volume": 0.8, "attack": 0.001, "decay": 0.08, "sustain": 0,
//      "filter": {"lowpass": 6000, "to": 800}},
//     {"wave": "sine", "frequency": 180, "sweepTo": 60, "volume": 0.4, "decay": 0.1,
//      "sustain": 0}]}
//
// Example: a four-second loop of a bass line under a melody, at 120 beats per minute:
//   {"tempo": 120, "loop": true, "tracks": [
//     {"instrument": {"wave": "triangle", "decay": 0.3, "sustain": 0.3, "release": 0.1},
//      "notes": "C5:1 E5:1 G5:2 | A5:1 G5:1 E5:2"},
//     {"instrument": {"wave": "sine", "volume": 0.4}, "notes": "C3:2 G2:2", "gate": 0.8}]}

namespace tovik::content {

// Mono samples in [-1, 1] at sampleRate samples per second.
struct RenderedSound {
    std::vector<float> samples;
    int sampleRate = 44100;
};

// The sound the recipe describes; nullopt for an invalid recipe, with `error` naming the field
// and what is wrong with it ("layers[1].wave: unknown wave \"sqare\"").
std::optional<RenderedSound> RenderRecipe(const nlohmann::json& recipe, std::string& error);

}  // namespace tovik::content
