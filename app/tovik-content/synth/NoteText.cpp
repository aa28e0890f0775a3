/*
 * Reads a line of notes into pitches in Hz and positions in beats. ParseNotes cuts the line at
 * white space, splits each token at its colon into pitch and length, and keeps a running beat that
 * gives each note its start. Chords are split at '+' and each name goes through NoteFrequency.
 */
#include "app/tovik-content/synth/NoteText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tovik::content::synth {
namespace {

constexpr std::string_view kExamples = "write e.g. C4:1, F#3:0.5, Bb5:1/3, C4+E4+G4:2, R:1 or x:1";

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "1x" is caught by ptr not reaching
    // the end. It also accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc{} || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// "1", "0.5" or "1/3"; nullopt unless a finite number above 0.
std::optional<double> ParseBeats(std::string_view text) {
    std::optional<double> value;
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const auto numerator = ParseNumber(text.substr(0, slash));
        const auto denominator = ParseNumber(text.substr(slash + 1));
        if (numerator && denominator && *denominator > 0.0) {
            value = *numerator / *denominator;
        }
    } else {
        value = ParseNumber(text);
    }
    // The upper limit also catches a fraction that overflows to infinity, such as 1e300/1e-300.
    if (!value || !(*value > 0.0) || *value > 1024.0) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (true) {
        const auto at = text.find(separator, begin);
        // On the last part `at` is npos and substr cuts the count to what is left. "C4+" gives
        // "C4" and an empty part, which NoteFrequency refuses.
        parts.push_back(text.substr(begin, at - begin));
        if (at == std::string_view::npos) {
            return parts;
        }
        begin = at + 1;
    }
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::optional<double> NoteFrequency(std::string_view name) {
    // Counted from C, because the octave number changes at C and not at A.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') {
        return std::nullopt;
    }
    int semitone = kSemitones[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    // Exactly one digit must be left. For "Bb" the length test fails first, so name[at] is not
    // read past the end.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') {
        return std::nullopt;
    }
    const int octave = name[at] - '0';
    // F#3 gives 12 * 4 + 6 = 54, 15 semitones below A4 (69), so about 185 Hz. Cb4 gives 59, the
    // same as B3.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::optional<std::vector<Note>> ParseNotes(std::string_view text, std::string& error) {
    std::vector<Note> notes;
    double beat = 0.0;
    std::size_t at = 0;
    int number = 0;
    while (at < text.size()) {
        if (IsSpace(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsSpace(text[end])) {
            ++end;
        }
        const std::string_view token = text.substr(at, end - at);
        at = end;
        // A bar line is for the reader only: it takes no time and is not counted in the note
        // number of messages.
        if (token == "|") {
            continue;
        }
        ++number;
        const std::string quoted =
            "\"" + std::string(token) + "\" (note " + std::to_string(number) + ")";
        const auto colon = token.find(':');
        // Without a colon this is the whole token, and the note keeps its default length of 1
        // beat.
        const std::string_view pitchText = token.substr(0, colon);
        Note note;
        note.startBeat = beat;
        if (colon != std::string_view::npos) {
            const auto beats = ParseBeats(token.substr(colon + 1));
            if (!beats) {
                error =
                    quoted +
                    " has no valid length: beats must be a number above 0 such as 1, 0.5 or 1/3";
                return std::nullopt;
            }
            note.beats = *beats;
        }
        if (pitchText == "x" || pitchText == "X") {
            note.pitches.push_back(0.0);
        } else if (pitchText != "R" && pitchText != "r") {
            // A rest skips this and keeps an empty pitch list, but still moves the beat on below.
            for (const std::string_view name : Split(pitchText, '+')) {
                const auto frequency = NoteFrequency(name);
                if (!frequency) {
                    error = quoted + " is not a note: " + std::string(kExamples);
                    return std::nullopt;
                }
                note.pitches.push_back(*frequency);
            }
        }
        beat += note.beats;
        notes.push_back(std::move(note));
    }
    if (notes.empty()) {
        error = "no notes: " + std::string(kExamples);
        return std::nullopt;
    }
    return notes;
}

}  // namespace tovik::content::synth
