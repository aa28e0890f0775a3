/*
 * Builds a sung clip out of separately spoken syllables and mixes clips by adding their samples.
 * SingSong takes each syllable through speech, silence trimming, AtPitch and MixAt, so one song
 * buffer grows as the notes are placed. UnderVoice uses the same MixAt to lay an accompaniment
 * under a finished voice, and limits the result.
 */
#include "app/tovik-content/SongSinger.h"

#include <algorithm>
#include <cmath>

#include "app/tovik-content/PitchEstimate.h"
#include "app/tovik-content/Resampler.h"
#include "app/tovik-content/SilenceTrim.h"

namespace tovik::content {

namespace {

// Played at the clip's own rate, fewer samples sound higher: resampling by the inverse of the
// pitch ratio moves the voice to the note (and shortens or lengthens it by the same ratio).
MonoClip AtPitch(const MonoClip& spoken, double frequency) {
    const std::optional<double> own = EstimatePitch(spoken);
    if (!own) {
        return spoken;  // unvoiced: nothing to tune
    }
    // With a voice at 200 Hz and a note at 400 Hz the ratio is 2: a 44100 Hz clip is resampled to
    // 22050 Hz, then labelled 44100 again, so it lasts half as long and sounds an octave up.
    const double ratio = frequency / *own;
    MonoClip shifted = Resample(spoken, static_cast<int>(std::lround(spoken.sampleRate / ratio)));
    shifted.sampleRate = spoken.sampleRate;
    return shifted;
}

void MixAt(const MonoClip& part, double seconds, MonoClip& song) {
    const auto start = static_cast<std::size_t>(std::lround(seconds * song.sampleRate));
    // Grows the song but never shortens it; the new samples are zero, so the addition below works
    // on silence as well as on earlier parts that overlap.
    song.samples.resize(std::max(song.samples.size(), start + part.samples.size()));
    for (std::size_t i = 0; i < part.samples.size(); ++i) {
        song.samples[start + i] += part.samples[i];
    }
}

}  // namespace

std::optional<MonoClip> SingSong(SpeechVoice& voice, const std::string& text,
                                 const SongScore& score, std::string& error) {
    const std::vector<std::string> syllables = SungSyllables(text);
    if (syllables.size() != score.notes.size()) {
        error = std::to_string(syllables.size()) + " sung syllables for " +
                std::to_string(score.notes.size()) + " notes";
        return std::nullopt;
    }
    MonoClip song;
    double beat = 0.0;
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        const auto spoken = voice.Speak(syllables[i], error);
        if (!spoken) {
            return std::nullopt;
        }
        song.sampleRate = spoken->sampleRate;
        // Trimming comes first so that the sound itself, not leading silence, falls on the beat.
        MixAt(AtPitch(TrimSilence(*spoken), score.notes[i].frequency),
              beat * score.SecondsPerBeat(), song);
        beat += score.notes[i].beats;
    }
    // Pads with silence when the last note outlasts its syllable.
    song.samples.resize(std::max(
        song.samples.size(),
        static_cast<std::size_t>(std::lround(beat * score.SecondsPerBeat() * song.sampleRate))));
    return song;
}

}  // namespace tovik::content

namespace tovik::content {

MonoClip UnderVoice(MonoClip voice, const MonoClip& accompaniment) {
    const MonoClip under = accompaniment.sampleRate == voice.sampleRate
                               ? accompaniment
                               : Resample(accompaniment, voice.sampleRate);
    MixAt(under, 0.0, voice);
    // Added samples can pass full scale, for example 0.8 + 0.5 = 1.3, which is cut to 1.
    for (float& sample : voice.samples) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
    return voice;
}

}  // namespace tovik::content
