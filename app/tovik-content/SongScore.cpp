/*
 * Turns one song entry of JSON into a checked SongScore, and splits a text into the parts sung on
 * single notes. Parsing stops at the first fault and names its field. The number of notes is not
 * compared with the number of syllables here.
 */
#include "app/tovik-content/SongScore.h"

#include <cctype>

#include "app/tovik-content/synth/NoteText.h"

namespace tovik::content {

namespace {

// `field` is the note's place in the score, such as "notes[2]", and starts each message.
std::optional<SungNote> ParseNote(const nlohmann::json& note, const std::string& field,
                                  std::string& error) {
    // On a value that is not an object, find gives end(), so the lookups may come before the type
    // test.
    const auto pitch = note.find("pitch");
    const auto beats = note.find("beats");
    if (!note.is_object() || pitch == note.end() || !pitch->is_string()) {
        error = field + ".pitch: expected a note name such as \"C4\"";
        return std::nullopt;
    }
    const auto frequency = synth::NoteFrequency(pitch->get<std::string>());
    if (!frequency) {
        error = field + ".pitch: unknown note " + pitch->dump();
        return std::nullopt;
    }
    if (beats == note.end() || !beats->is_number() || beats->get<double>() <= 0) {
        error = field + ".beats: expected a number of beats above 0";
        return std::nullopt;
    }
    return SungNote{*frequency, beats->get<double>()};
}

}  // namespace

std::optional<SongScore> ParseSongScore(const nlohmann::json& score, std::string& error) {
    if (!score.is_object()) {
        error = "expected {\"text\", \"notes\", \"tempo\"}";
        return std::nullopt;
    }
    const auto text = score.find("text");
    const auto notes = score.find("notes");
    const auto tempo = score.find("tempo");
    if (text == score.end() || !text->is_string() || text->get<std::string>().empty()) {
        error = "text: expected a term key or the words to sing";
        return std::nullopt;
    }
    // SecondsPerBeat divides by the tempo, so 0 must not get through; 100 gives 0.6 seconds a
    // beat.
    if (tempo == score.end() || !tempo->is_number() || tempo->get<double>() <= 0) {
        error = "tempo: expected beats per minute above 0";
        return std::nullopt;
    }
    if (notes == score.end() || !notes->is_array() || notes->empty()) {
        error = "notes: expected a list of notes";
        return std::nullopt;
    }
    const auto accompaniment = score.find("accompaniment");
    // The key may be left out, but an explicit null is a fault like any other value that is not an
    // object.
    if (accompaniment != score.end() && !accompaniment->is_object()) {
        error = "accompaniment: expected a recipe such as those of sounds/recipes.json";
        return std::nullopt;
    }
    SongScore parsed{text->get<std::string>(),
                     {},
                     tempo->get<double>(),
                     accompaniment != score.end() ? *accompaniment : nlohmann::json()};
    for (std::size_t i = 0; i < notes->size(); ++i) {
        const auto note = ParseNote((*notes)[i], "notes[" + std::to_string(i) + "]", error);
        if (!note) {
            return std::nullopt;
        }
        parsed.notes.push_back(*note);
    }
    return parsed;
}

// Spaces and hyphens both end a part, and a new part is opened only when the last one has letters,
// so "la - la" gives two parts and no empty one between them.
std::vector<std::string> SungSyllables(const std::string& text) {
    std::vector<std::string> syllables(1);
    for (const char c : text) {
        // isspace needs a value in the range of unsigned char; the bytes of accented UTF-8 letters
        // can be negative as plain char.
        const bool gap = std::isspace(static_cast<unsigned char>(c)) || c == '-';
        if (gap && !syllables.back().empty()) {
            syllables.emplace_back();
        } else if (!gap) {
            syllables.back() += c;
        }
    }
    // A part is still open and empty after a trailing gap or for an empty text, which thus gives
    // an empty list.
    if (syllables.back().empty()) {
        syllables.pop_back();
    }
    return syllables;
}

}  // namespace tovik::content
