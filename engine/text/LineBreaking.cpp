/*
 * Breaks characters into lines in one left-to-right pass. Each character is tried at the pen; one
 * that would cross the width first ends the line, either at the last break opportunity, with the
 * part of the word already placed carried down, or directly before the character, and is then
 * tried again. Closing a line pushes it onto `lines_`, so `lines_.size()` is the index of the line
 * being filled, which is why the vector has to start empty.
 */
#include "engine/text/LineBreaking.h"

#include "engine/text/CharacterClass.h"

namespace engine::text {
namespace {

class LineBreaker {
public:
    LineBreaker(std::span<LaidOutCharacter> characters, const Font& font, float width,
                std::vector<TextLine>& lines)
        : characters_(characters), font_(font), width_(width), lines_(lines) {}

    void Run() {
        for (std::size_t i = 0; i < characters_.size(); ++i) {
            Place(i);
        }
        // A text that ends in a line feed has its last line closed already, so no empty line
        // follows it. Empty input gives no lines.
        if (lineStart_ < characters_.size()) {
            CloseLine(characters_.size());
        }
    }

private:
    void Place(std::size_t i) {
        LaidOutCharacter& character = characters_[i];
        if (character.codePoint == U'\n') {
            // The line feed is placed on the line it ends, so even a blank line holds one
            // character and `end - 1` in CloseLine cannot wrap.
            PlaceAt(i, pen_);
            CloseLine(i + 1);
            pen_ = 0;
            return;
        }
        // Waiting for a character that is not a space keeps a whole row of spaces on the line
        // before the break.
        if (i > lineStart_ && AllowsBreakAfter(characters_[i - 1].codePoint) &&
            !IsSpace(character.codePoint)) {
            breakAt_ = i;
        }
        // With width 50 and advances of 10 without kerning, the "e" of "ab cdefgh" would end at
        // 60, so "cd" moves down by a shift of 30 and "e" lands at 20. The loop ends because
        // MoveToNewLine leaves breakAt_ equal to lineStart_: another overflow closes the line at
        // `i`, and a line's first character is placed whatever its width.
        for (;;) {
            const float x = i == lineStart_ ? 0 : pen_ + Kerning(i);
            if (i == lineStart_ || !Overflows(character, x)) {
                PlaceAt(i, x);
                return;
            }
            // The word begun at the last opportunity goes down whole. Without one, the line
            // ends right here, breaking a word that is wider than the line.
            if (breakAt_ > lineStart_ && breakAt_ < i) {
                MoveToNewLine(breakAt_, i);
            } else {
                CloseLine(i);
                pen_ = 0;
            }
        }
    }

    float Kerning(std::size_t i) const {
        return font_.Kerning(characters_[i - 1].codePoint, characters_[i].codePoint);
    }

    bool Overflows(const LaidOutCharacter& character, float x) const {
        return width_ > 0 && !IsSpace(character.codePoint) && x + character.advance > width_;
    }

    void PlaceAt(std::size_t i, float x) {
        characters_[i].origin.x = x;
        characters_[i].line = lines_.size();
        pen_ = x + characters_[i].advance;
    }

    // The characters from `start` up to the one being placed go down to a new line together.
    void MoveToNewLine(std::size_t start, std::size_t current) {
        const float shift = characters_[start].origin.x;
        CloseLine(start);
        // CloseLine has pushed the finished line by now, so `lines_.size()` names the new one.
        for (std::size_t k = start; k < current; ++k) {
            characters_[k].origin.x -= shift;
            characters_[k].line = lines_.size();
        }
        pen_ -= shift;
    }

    void CloseLine(std::size_t end) {
        TextLine line;
        line.first = lineStart_;
        line.last = end - 1;
        // Trailing spaces and zero-width characters do not count towards the width. A line made
        // only of them keeps `right` at 0.
        for (std::size_t k = end; k > lineStart_; --k) {
            const LaidOutCharacter& character = characters_[k - 1];
            if (!IsSpace(character.codePoint) && !IsZeroWidth(character.codePoint)) {
                line.right = character.origin.x + character.advance;
                break;
            }
        }
        lines_.push_back(line);
        lineStart_ = end;
    }

    std::span<LaidOutCharacter> characters_;
    const Font& font_;
    float width_;
    std::vector<TextLine>& lines_;
    std::size_t lineStart_ = 0;
    std::size_t breakAt_ = 0;  // only an opportunity while past lineStart_
    float pen_ = 0;
};

}  // namespace

void BreakLines(std::span<LaidOutCharacter> characters, const Font& font, float width,
                std::vector<TextLine>& lines) {
    LineBreaker(characters, font, width, lines).Run();
}

}  // namespace engine::text
