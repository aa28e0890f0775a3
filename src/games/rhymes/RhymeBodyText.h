#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/RichText.h"

namespace tovik {

// A paragraph as the reading screen shows it: its characters (hidden-rhyme markers already
// turned into zero-width spaces, masks put in when the setting is on), the highlight of the
// word being read, and where each hideable rhyming word begins.
struct BodyTextState {
    std::u32string characters;
    // [first, end) of the highlighted characters.
    std::optional<std::pair<std::size_t, std::size_t>> highlight;
    std::vector<std::size_t> hiddenRhymeStarts;
};

// The highlight of a piece from `first` to `last` ends after `last` when that is a letter or
// digit, else at `last` (a piece cut out of a word ends one past itself); never past the text.
std::pair<std::size_t, std::size_t> HighlightRange(std::u32string_view text, std::size_t first,
                                                   std::size_t last);

// Turns every hidden-rhyme marker into a zero-width space, which keeps every position and
// splits nothing the child sees; returns the markers' positions.
std::vector<std::size_t> ReplaceHiddenRhymeMarkers(std::u32string& text);

// What covers the word starting at `start`: "_" for each letter or digit, split points kept,
// up to the first other character.
std::u32string RhymeMask(std::u32string_view text, std::size_t start);

// Masks every hidden rhyme but the one being read, which shows while it is highlighted.
void MaskHiddenRhymes(BodyTextState& state);

// The characters shown as typed, with only the highlight read as mark-up.
engine::text::RichText ToRichText(const BodyTextState& state);

}  // namespace tovik
