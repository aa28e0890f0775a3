#pragma once

// How layout treats a character, beyond what the font says about it.
namespace engine::text {

// Spaces hang at the end of a wrapped line and never belong to a word.
bool IsSpace(char32_t c);
// A line may break after spaces and after a zero-width space.
bool AllowsBreakAfter(char32_t c);
// Line ends, zero-width spaces and joiners take no room whatever the font's glyph for them.
bool IsZeroWidth(char32_t c);
// Letters (with their combining accents) and digits make up words.
bool IsWordCharacter(char32_t c);
// Hyphens, apostrophes and zero-width spaces keep a word whole when letters lie on both
// sides: "jump-rope" and "don't" are one word each.
bool IsWordJoiner(char32_t c);

}  // namespace engine::text
