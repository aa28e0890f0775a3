/*
 * Cuts a laid-out text into the pieces that are read one at a time and finds the rectangles they
 * cover. WordPieces gathers whole or split words from the layout's word list, adds the underscore
 * runs and sorts both by position. WordRectangles walks the characters of those pieces and closes
 * a rectangle wherever a line ends or visibility stops, so one piece can give several rectangles
 * or none.
 */
#include "src/games/rhymes/RhymeWordDetails.h"

#include <algorithm>
#include <limits>
#include <string>

#include "src/content/RhymeMarkup.h"

namespace tovik {
namespace {

constexpr char32_t kMaskCharacter = U'_';

// Also true for an empty part.
bool IsBlank(std::u32string_view part) {
    return std::ranges::all_of(part, rhyme_markup::IsWhiteSpace);
}

void AddWordPieces(const engine::text::TextLayout& layout, const engine::text::Word& word,
                   std::vector<WordPiece>& pieces) {
    const auto characters = layout.Characters();
    std::u32string text;
    for (std::size_t i = word.first; i <= word.last && i < characters.size(); ++i) {
        text.push_back(characters[i].codePoint);
    }
    const std::vector<std::u32string> parts = rhyme_markup::SplitWordDelimiters(text);
    if (parts.size() <= 1) {
        // An unsplit word keeps its inclusive end: characters 4 to 7 give first 4, last 7 and
        // count 4.
        pieces.push_back({word.first, word.last, word.last - word.first + 1});
        return;
    }
    std::size_t offset = 0;
    for (const std::u32string& part : parts) {
        if (!rhyme_markup::IsWordDelimiter(part) && !part.empty() && !IsBlank(part)) {
            const std::size_t first = word.first + offset;
            // Here the end is one past the part. A word at 10 split into two letters, a
            // one-character delimiter and two letters gives {10, 12, 2} and {13, 15, 2}.
            pieces.push_back({first, first + part.size(), part.size()});
        }
        // Skipped delimiters and blanks count too, or the later parts would be placed too far
        // left.
        offset += part.size();
    }
}

void AddMaskRuns(const engine::text::TextLayout& layout, std::vector<WordPiece>& pieces) {
    const auto characters = layout.Characters();
    for (std::size_t i = 0; i < characters.size();) {
        if (characters[i].codePoint != kMaskCharacter) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < characters.size() && characters[end].codePoint == kMaskCharacter) {
            ++end;
        }
        // Three underscores from position 5 give {5, 8, 3}; the search then resumes at 8.
        pieces.push_back({i, end, end - i});
        i = end;
    }
}

}  // namespace

std::vector<WordPiece> WordPieces(const engine::text::TextLayout& layout) {
    std::vector<WordPiece> pieces;
    for (const engine::text::Word& word : layout.Words()) {
        AddWordPieces(layout, word, pieces);
    }
    AddMaskRuns(layout, pieces);
    // The runs were appended after the words, so sorting by start restores reading order; on a tie
    // the word's piece stays ahead.
    std::ranges::stable_sort(pieces, {}, &WordPiece::first);
    return pieces;
}

std::vector<WordDetail> WordRectangles(const engine::text::TextLayout& layout,
                                       engine::Vec2 topLeft) {
    const auto characters = layout.Characters();
    std::vector<WordDetail> details;
    for (const WordPiece& piece : WordPieces(layout)) {
        bool open = false;
        float left = 0;
        float ascender = -std::numeric_limits<float>::infinity();
        float descender = std::numeric_limits<float>::infinity();
        // Counted from `first` and `count`, because `last` is inclusive for some pieces and not
        // for others.
        const std::size_t end = std::min(piece.first + piece.count, characters.size());
        for (std::size_t i = piece.first; i < end; ++i) {
            const engine::text::LaidOutCharacter& character = characters[i];
            if (!open && !character.visible) {
                continue;
            }
            if (!open) {
                open = true;
                left = character.bottomLeft.x;
            }
            ascender = std::max(ascender, character.topRight.y);
            descender = std::min(descender, character.bottomLeft.y);
            const bool lastOfPiece = i + 1 == end;
            // Testing for the last character first keeps the look at i + 1 inside the text.
            const bool breaksHere = !lastOfPiece && (characters[i + 1].line != character.line ||
                                                     !characters[i + 1].visible);
            if (lastOfPiece || breaksHere) {
                // With y up, the top is the highest ascender and the bottom the lowest descender
                // on this stretch. A piece spread over two lines adds two entries with the same
                // character range.
                details.push_back({topLeft + engine::Vec2{left, ascender},
                                   topLeft + engine::Vec2{character.topRight.x, descender},
                                   piece.first, piece.last});
                open = false;
                ascender = -std::numeric_limits<float>::infinity();
                descender = std::numeric_limits<float>::infinity();
            }
        }
    }
    return details;
}

}  // namespace tovik
