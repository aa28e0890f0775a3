#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"

namespace tovik {

// A part of the displayed text read as one step: a word of the layout, a part of one between
// split points, or a run of underscores that masks a rhyming word.
struct WordPiece {
    std::size_t first = 0;
    // The last character of a whole word; one past the piece for a part or a run.
    std::size_t last = 0;
    std::size_t count = 0;

    friend bool operator==(const WordPiece&, const WordPiece&) = default;
};

// Where a piece shows on one line, in the coordinates of the text's canvas (y up), with the
// piece's character range.
struct WordDetail {
    engine::Vec2 topLeft;
    engine::Vec2 bottomRight;
    std::size_t first = 0;
    std::size_t last = 0;

    float Left() const { return topLeft.x; }
    float Right() const { return bottomRight.x; }
    float Top() const { return topLeft.y; }
    float CentreX() const { return (topLeft.x + bottomRight.x) / 2; }
};

// The pieces of a laid-out text in reading order. Underscore runs are found in the displayed
// characters and stand where they are, so a masked word counts the same as the word it hides.
std::vector<WordPiece> WordPieces(const engine::text::TextLayout& layout);

// One rectangle per piece and line it shows on; hidden characters have none. `topLeft` is
// where the layout's origin lies on the canvas.
std::vector<WordDetail> WordRectangles(const engine::text::TextLayout& layout,
                                       engine::Vec2 topLeft);

}  // namespace tovik
