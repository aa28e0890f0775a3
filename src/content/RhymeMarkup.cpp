/*
 * Turns a rhyme's marked-up text into plain pieces: lines without instructions, words, and text
 * with the child's name put in. A name goes through NormaliseName and then TokensFor, whose result
 * ReplaceTokens needs. To drop whole instructions, RemoveInstructions has to run before
 * ReplaceTokens, which deletes the brackets by which FirstInstruction finds them. The functions
 * share no state and return strings of their own or indexes, so no result points into the text it
 * was read from.
 */
#include "src/content/RhymeMarkup.h"

#include <algorithm>
#include <array>

#include "engine/text/CharacterClass.h"
#include "src/content/RhymeConstants.h"

namespace tovik::rhyme_markup {
namespace {

constexpr std::u32string_view kAmeToken = U"{{AME}}";
constexpr std::u32string_view kNameToken = U"{{NAME}}";
constexpr std::u32string_view kArticleToken = U"||a an {{INITIAL}}||";
constexpr std::u32string_view kOpenInstruction = U"[[";
constexpr std::u32string_view kCloseInstruction = U"]]";
// Capitals whose spoken name begins with a vowel sound take "an".
constexpr std::u32string_view kAnInitials = U"AEFHILMORSX";

// Latin letters of the first 384 code points, which is where the names of English and
// Spanish speakers live: Basic Latin, Latin-1 and Latin Extended-A.
char32_t ToUpper(char32_t c) {
    // A small letter sits 0x20 above its capital here. 0xF7 is the division sign; without the
    // exception it would turn into 0xD7, the multiplication sign.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149) {
        // Capital and small letter are neighbours, the capital on the even number except in these
        // two runs, where it has the odd one. So 0x161 is odd and becomes 0x160, while 0x142,
        // inside the first run, is even and becomes 0x141.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool lower = oddUpper ? (c % 2 == 0) : (c % 2 == 1);
        return lower ? c - 1 : c;
    }
    return c;
}

char32_t ToLower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    // The even code points excluded here would pass for capitals and move up by one: 0x178 would
    // become 0x179, a different letter.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149 && c != 0x178) {
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool upper = oddUpper ? (c % 2 == 1) : (c % 2 == 0);
        return upper ? c + 1 : c;
    }
    return c;
}

}  // namespace

bool IsWhiteSpace(char32_t c) {
    constexpr std::array<char32_t, 8> kOthers = {0x85,   0xA0,   0x1680, 0x2028,
                                                 0x2029, 0x202F, 0x205F, 0x3000};
    // The range stops at 0x200A, so the zero-width space 0x200B is not white space: Trim keeps it,
    // and Words has to look for it separately.
    return (c >= U'\t' && c <= U'\r') || c == U' ' || (c >= 0x2000 && c <= 0x200A) ||
           std::ranges::find(kOthers, c) != kOthers.end();
}

bool IsLetterOrDigit(char32_t c) {
    // Combining marks are refused whatever IsWordCharacter says of them, so an accent stored as
    // its own code point is not a letter here.
    return engine::text::IsWordCharacter(c) && !(c >= 0x300 && c <= 0x36F);
}

std::u32string NormaliseName(std::u32string_view name) {
    std::u32string normalised;
    normalised.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Position alone decides the case, so "ANNA-LEE" becomes "Anna-lee". Nothing is trimmed: a
        // leading space would take the place of the capital.
        normalised.push_back(i == 0 ? ToUpper(name[i]) : ToLower(name[i]));
    }
    return normalised;
}

NameTokens TokensFor(std::u32string_view normalisedName) {
    NameTokens tokens;
    tokens.name = normalisedName;
    // substr(1) throws std::out_of_range on an empty view, hence the test. "Maria" gives "aria"
    // here and "an M" below; "Ben" gives "en" and "a B".
    tokens.withoutHead = normalisedName.empty() ? U"" : normalisedName.substr(1);
    const char32_t initial = normalisedName.empty() ? U'\0' : normalisedName.front();
    tokens.article = kAnInitials.find(initial) != std::u32string_view::npos && initial != U'\0'
                         ? std::u32string(U"an ")
                         : std::u32string(U"a ");
    if (initial != U'\0') {
        tokens.article.push_back(initial);
    }
    return tokens;
}

std::u32string ReplaceTokens(std::u32string_view text, const NameTokens& tokens) {
    // No mark is the start of another, so the order of the table does not matter; a new mark that
    // begins like a longer one would have to stand after it. The brackets go but the words between
    // them stay: for Mia, "{{NAME}} [[clap]]" becomes "Mia clap".
    const std::array<std::pair<std::u32string_view, std::u32string_view>, 5> replacements = {{
        {kAmeToken, tokens.withoutHead},
        {kNameToken, tokens.name},
        {kArticleToken, tokens.article},
        {kOpenInstruction, U""},
        {kCloseInstruction, U""},
    }};
    std::u32string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto found = std::ranges::find_if(replacements, [&](const auto& pair) {
            return text.substr(at).starts_with(pair.first);
        });
        if (found != replacements.end()) {
            out.append(found->second);
            at += found->first.size();
        } else {
            out.push_back(text[at++]);
        }
    }
    return out;
}

std::optional<std::pair<std::size_t, std::size_t>> FirstInstruction(std::u32string_view line) {
    const std::size_t open = line.find(kOpenInstruction);
    if (open == std::u32string_view::npos) {
        return std::nullopt;
    }
    // The search starts behind the "[[", so a stray "]]" earlier in the line is ignored: "a ]]
    // [[b]]" gives 5 and 10.
    const std::size_t close = line.find(kCloseInstruction, open + kOpenInstruction.size());
    if (close == std::u32string_view::npos) {
        return std::nullopt;
    }
    return std::pair{open, close + kCloseInstruction.size()};
}

std::u32string RemoveInstructions(std::u32string_view text) {
    std::u32string out;
    std::size_t lineStart = 0;
    while (lineStart <= text.size()) {
        std::size_t lineEnd = text.find(U'\n', lineStart);
        const bool last = lineEnd == std::u32string_view::npos;
        std::u32string_view line = text.substr(lineStart, last ? text.npos : lineEnd - lineStart);
        // The indexes count from the start of what is left of the line, so the part before the
        // instruction is copied and the view cut before the next search. "a[[x]]b[[y]]c" leaves
        // "abc"; a "[[" that is never closed stays as text.
        while (const auto found = FirstInstruction(line)) {
            out.append(line.substr(0, found->first));
            line.remove_prefix(found->second);
        }
        out.append(line);
        if (last) {
            break;
        }
        // The line break is kept even when the line held nothing but an instruction, so the number
        // of lines does not change: "[[Clap]]\nRow" becomes "\nRow".
        out.push_back(U'\n');
        lineStart = lineEnd + 1;
    }
    return out;
}

std::u32string Trim(std::u32string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return std::u32string(text);
}

std::vector<std::u32string> SplitAt(std::u32string_view text, char32_t separator) {
    std::vector<std::u32string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // The extra step at text.size() closes the last piece, and testing it first keeps text[i]
        // inside the text. There is at least one piece: "" gives one empty piece, and a separator
        // at the end adds an empty one.
        if (i == text.size() || text[i] == separator) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

std::vector<std::u32string> Words(std::u32string_view paragraph) {
    std::vector<std::u32string> words;
    std::size_t at = 0;
    const auto skipSpace = [&] {
        while (at < paragraph.size() && IsWhiteSpace(paragraph[at])) {
            ++at;
        }
    };
    skipSpace();
    while (at < paragraph.size()) {
        std::u32string word;
        while (at < paragraph.size() && !IsWhiteSpace(paragraph[at])) {
            const char32_t c = paragraph[at++];
            if (c == RhymeConstants::WORD_COMBINE || c == RhymeConstants::ZERO_WIDTH_SPACE) {
                // A moved-from string has no specified content, so it is cleared before the next
                // letters go in. "tip-toe now" gives "tip", "toe", "now"; a hyphen at the end of a
                // word, as in "well- so", leaves an empty word between "well" and "so".
                words.push_back(std::move(word));
                word.clear();
            } else {
                word.push_back(c);
            }
        }
        words.push_back(std::move(word));
        skipSpace();
    }
    return words;
}

std::vector<std::u32string> SplitWordDelimiters(std::u32string_view word) {
    std::vector<std::u32string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const bool zeroWidth = word[i] == RhymeConstants::ZERO_WIDTH_SPACE;
        // The test for i == 0 comes first because word[i - 1] does not exist there. An escaped
        // hyphen stays in its piece together with the escape.
        const bool hyphen = word[i] == RhymeConstants::WORD_COMBINE &&
                            (i == 0 || word[i - 1] != RhymeConstants::WORD_COMBINE_ESCAPE);
        if (zeroWidth || hyphen) {
            parts.emplace_back(word.substr(start, i - start));
            parts.emplace_back(1, word[i]);
            start = i + 1;
        }
    }
    // The last piece is added even when empty, so pieces have even indexes and separators odd
    // ones: "tip-toe" gives "tip", "-", "toe", and "-toe" gives "", "-", "toe".
    parts.emplace_back(word.substr(start));
    return parts;
}

bool IsWordDelimiter(std::u32string_view part) {
    return part.size() == 1 &&
           (part[0] == RhymeConstants::ZERO_WIDTH_SPACE || part[0] == RhymeConstants::WORD_COMBINE);
}

}  // namespace tovik::rhyme_markup
