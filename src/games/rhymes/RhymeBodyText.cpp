/*
 * Turns a paragraph with hidden rhymes and a highlighted word into rich text for display. Markers
 * are swapped for zero-width spaces and their positions noted, the rhymes at those positions are
 * masked, and the result is cut around the highlight. Each replacement keeps the length, so
 * positions found early stay valid to the end.
 */
#include "src/games/rhymes/RhymeBodyText.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "src/content/RhymeConstants.h"
#include "src/content/RhymeMarkup.h"

namespace tovik {

// Yields a half-open range. In "cat," a last of 2 is a letter and gives {0, 3}; a last of 3 is the
// comma, which is left out, giving {0, 3} again.
std::pair<std::size_t, std::size_t> HighlightRange(std::u32string_view text, std::size_t first,
                                                   std::size_t last) {
    const bool letter = last < text.size() && rhyme_markup::IsLetterOrDigit(text[last]);
    const std::size_t end = std::min(letter ? last + 1 : last, text.size());
    const std::size_t start = std::min(first, end);
    return {start, end};
}

std::vector<std::size_t> ReplaceHiddenRhymeMarkers(std::u32string& text) {
    std::vector<std::size_t> markers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == RhymeConstants::RHYME_TO_HIDE_CHAR) {
            markers.push_back(i);
            text[i] = RhymeConstants::ZERO_WIDTH_SPACE;
        }
    }
    return markers;
}

std::u32string RhymeMask(std::u32string_view text, std::size_t start) {
    std::u32string mask;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (rhyme_markup::IsLetterOrDigit(c)) {
            mask.push_back(U'_');
        } else if (c == RhymeConstants::ZERO_WIDTH_SPACE || c == RhymeConstants::WORD_COMBINE) {
            // Kept in the mask so that it matches the text one for one; the marker itself is the
            // first such character.
            mask.push_back(c);
        } else {
            break;
        }
    }
    return mask;
}

void MaskHiddenRhymes(BodyTextState& state) {
    for (auto start = state.hiddenRhymeStarts.rbegin(); start != state.hiddenRhymeStarts.rend();
         ++start) {
        // The highlighted rhyme stays readable, but only if the highlight begins exactly on its
        // marker.
        if (state.highlight && state.highlight->first == *start) {
            continue;
        }
        const std::u32string mask = RhymeMask(state.characters, *start);
        state.characters.replace(*start, mask.size(), mask);
    }
}

engine::text::RichText ToRichText(const BodyTextState& state) {
    using engine::text::EncodeUtf8;
    const std::u32string_view text = state.characters;
    engine::text::RichTextBuilder builder;
    if (!state.highlight) {
        return builder.Plain(EncodeUtf8(text)).Build();
    }
    // Needs first <= end <= size, as HighlightRange ensures. Slicing precedes encoding because
    // positions count characters, not UTF-8 bytes.
    const auto [first, end] = *state.highlight;
    return builder.Plain(EncodeUtf8(text.substr(0, first)))
        .Markup(RhymeConstants::START_CURRENT_WORD_TAG)
        .Plain(EncodeUtf8(text.substr(first, end - first)))
        .Markup(RhymeConstants::END_CURRENT_WORD_TAG)
        .Plain(EncodeUtf8(text.substr(end)))
        .Build();
}

}  // namespace tovik
