#pragma once

#include <string_view>

// The mark-up characters and highlight tags that rhyme texts and the reading screen share.
namespace tovik::RhymeConstants {

// Splits a recorded rhyme into paragraphs, and a word into the pieces read one at a time.
inline constexpr char32_t ZERO_WIDTH_SPACE = U'\u200B';
inline constexpr char32_t WORD_COMBINE = U'-';
// A hyphen after it is a split point of the word list only, never of the highlight.
inline constexpr char32_t WORD_COMBINE_ESCAPE = U'\\';
// Put directly before a rhyming word that the reading screen may hide.
inline constexpr char32_t RHYME_TO_HIDE_CHAR = U'`';
inline constexpr std::string_view RHYME_TO_HIDE = "`";
// A highlight of #8E6277 at about half opacity behind the word being read.
inline constexpr std::string_view START_CURRENT_WORD_TAG = "<mark=#8E627780>";
inline constexpr std::string_view END_CURRENT_WORD_TAG = "</mark>";

}  // namespace tovik::RhymeConstants
