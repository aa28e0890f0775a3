#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tovik::content {

// One sung note: the pitch and how many beats it lasts.
struct SungNote {
    double frequency;  // Hz
    double beats;
};

// A sung clip as songs.json writes it:
//     {"text": "twin-kle twin-kle", "notes": [{"pitch": "C4", "beats": 1}, ...], "tempo": 100,
//      "accompaniment": {...}}
// The text is a term key of the localization tables or, when no table has that key, the words
// themselves. Each word, or each part of a word split by "-", is sung on one note. The
// accompaniment, if any, is a recipe of the form of sounds/recipes.json, played under the voice
// from the first beat.
struct SongScore {
    std::string text;
    std::vector<SungNote> notes;
    double tempo;                  // beats per minute
    nlohmann::json accompaniment;  // null without one

    double SecondsPerBeat() const { return 60.0 / tempo; }
};

// Nullopt, with `error` naming the field and what is wrong with it, for a malformed score.
std::optional<SongScore> ParseSongScore(const nlohmann::json& score, std::string& error);

// The sung parts of a text, one per note: "Twin-kle, lit-tle star" gives "Twin", "kle,",
// "lit", "tle" and "star".
std::vector<std::string> SungSyllables(const std::string& text);

}  // namespace tovik::content
