#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tovik-content/synth/RecipeModel.h"

namespace tovik::content::synth {

// The notes of a line such as "C4:1 E4+G4:2 | R:1 x:0.5 Bb3:1/3", each with its start in beats
// counted from the start of the line; nullopt, with the reason in `error`, when a token is not
// a note or the line has none.
std::optional<std::vector<Note>> ParseNotes(std::string_view text, std::string& error);

// The frequency in Hz of a note name with octave ("A4" 440, "C4" middle C, "F#3", "Bb5");
// nullopt if the text is not one.
std::optional<double> NoteFrequency(std::string_view name);

}  // namespace tovik::content::synth
