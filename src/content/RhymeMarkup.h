#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The small scanners that read a rhyme's mark-up. They work on code points, so that a
// zero-width space counts as one character like every other.
namespace tovik::rhyme_markup {

// What the child's-name tokens become.
struct NameTokens {
    std::u32string name;         // {{NAME}}
    std::u32string withoutHead;  // {{AME}}
    std::u32string article;      // ||a an {{INITIAL}}||: "an M", "a B"
};

// The name as a rhyme writes it: first letter in capitals, the rest in small letters.
std::u32string NormaliseName(std::u32string_view name);
NameTokens TokensFor(std::u32string_view normalisedName);

// Replaces every token and drops every "[[" and "]]" in one pass from left to right, so that
// what a replacement put in (a name holding "{{NAME}}" or "[[") is never read again.
std::u32string ReplaceTokens(std::u32string_view text, const NameTokens& tokens);

// The first instruction "[[...]]" of one line, brackets included, as its first and one-past-
// last index; none when the line has no "]]" after its first "[[".
std::optional<std::pair<std::size_t, std::size_t>> FirstInstruction(std::u32string_view line);
// The text without any instruction; instructions never span lines.
std::u32string RemoveInstructions(std::u32string_view text);

std::u32string Trim(std::u32string_view text);
std::vector<std::u32string> SplitAt(std::u32string_view text, char32_t separator);
bool IsWhiteSpace(char32_t c);
bool IsLetterOrDigit(char32_t c);

// The words of a paragraph in reading order: white space separates them, and a hyphen or a
// zero-width space inside one ends a word (an empty one when two come together).
std::vector<std::u32string> Words(std::u32string_view paragraph);

// A word split at every zero-width space and every hyphen without a backslash before it, with
// the separators kept as their own parts between the pieces (a piece may be empty).
std::vector<std::u32string> SplitWordDelimiters(std::u32string_view word);
bool IsWordDelimiter(std::u32string_view part);

}  // namespace tovik::rhyme_markup
