#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// Layout coordinates are pixels with the origin at the top-left corner of the layout
// rectangle, x to the right and y UP: everything below the top edge has a negative y.
namespace engine::text {

struct Rect {
    Vec2 bottomLeft;
    Vec2 topRight;

    // Left and bottom edges are inside, right and top edges outside, so that rectangles that
    // touch never both claim a point.
    bool Contains(Vec2 point) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct CornerColours {
    Colour bottomLeft, topLeft, topRight, bottomRight;

    static CornerColours Uniform(Colour colour) { return {colour, colour, colour, colour}; }
    friend bool operator==(const CornerColours&, const CornerColours&) = default;
};

struct LaidOutCharacter {
    char32_t codePoint = 0;
    std::size_t index = 0;  // in the rich text's characters
    std::size_t line = 0;
    std::optional<std::size_t> word;  // none for spaces and punctuation between words
    std::optional<std::size_t> link;  // index into TextLayout::Links()
    std::optional<Colour> mark;
    Vec2 origin;  // the pen position on the baseline
    float advance = 0;
    Vec2 bottomLeft;  // x at the origin, y at the line's descender
    Vec2 topRight;    // x at origin + advance, y at the line's ascender
    // Characters past the visible limits keep their place, so that revealing them one by one
    // moves nothing.
    bool visible = true;
    Colour colour;                // from the colour tags, else the layout's default
    CornerColours vertexColours;  // `colour` at every corner until someone sets them

    friend bool operator==(const LaidOutCharacter&, const LaidOutCharacter&) = default;
};

// Heights are y positions in layout coordinates, not distances from the baseline.
struct TextLine {
    float ascender = 0;
    float baseline = 0;
    float descender = 0;
    float left = 0;   // where the first character starts
    float right = 0;  // where the last character that is not a space ends
    std::size_t first = 0;
    std::size_t last = 0;

    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// A word is a run of letters and digits, joined by hyphens, apostrophes and zero-width spaces
// that have letters on both sides.
struct Word {
    std::size_t first = 0;
    std::size_t last = 0;
    std::size_t firstRectangle = 0;
    std::size_t rectangleCount = 0;

    friend bool operator==(const Word&, const Word&) = default;
};

struct Link {
    std::string id;
    std::size_t first = 0;
    std::size_t last = 0;
    std::size_t firstRectangle = 0;
    std::size_t rectangleCount = 0;

    friend bool operator==(const Link&, const Link&) = default;
};

struct MarkRectangle {
    Colour colour;
    Rect rect;

    friend bool operator==(const MarkRectangle&, const MarkRectangle&) = default;
};

// The geometry of a laid-out rich text. Word, link and mark rectangles cover visible
// characters only, one rectangle per line, from the line's descender to its ascender.
class TextLayout {
public:
    std::span<const LaidOutCharacter> Characters() const { return characters_; }
    std::span<const TextLine> Lines() const { return lines_; }
    std::span<const Word> Words() const { return words_; }
    std::span<const Rect> WordRectangles(std::size_t word) const;
    std::span<const Link> Links() const { return links_; }
    std::span<const Rect> LinkRectangles(std::size_t link) const;
    std::span<const MarkRectangle> MarkRectangles() const { return markRectangles_; }

    std::optional<std::size_t> LinkIndexAt(Vec2 point) const;
    std::optional<std::string_view> LinkAt(Vec2 point) const;

    // The width of the widest line and the height from the first line's ascender to the last
    // one's descender, whatever the visible limits.
    Vec2 PreferredSize() const { return preferredSize_; }

    void SetVertexColours(std::size_t character, const CornerColours& colours);

private:
    friend class LayoutWriter;

    std::vector<LaidOutCharacter> characters_;
    std::vector<TextLine> lines_;
    std::vector<Word> words_;
    std::vector<Rect> wordRectangles_;
    std::vector<Link> links_;
    std::vector<Rect> linkRectangles_;
    std::vector<MarkRectangle> markRectangles_;
    Vec2 preferredSize_;
};

}  // namespace engine::text
