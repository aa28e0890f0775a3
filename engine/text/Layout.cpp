/*
 * Turns styled text into placed characters, lines and the rectangles that cover words, links and
 * marks. The work runs in a fixed order on one TextLayout: characters are described, broken into
 * lines, placed, and only then gathered into rectangles, which need the final corners and
 * visibility. Positions are in pixels with y pointing up and 0 at the top of the block, so
 * baselines are negative. Words and links are referred to by index, and each records where its run
 * of rectangles starts and how long it is.
 */
#include "engine/text/Layout.h"

#include <algorithm>

#include "engine/text/CharacterClass.h"
#include "engine/text/CharacterStretches.h"
#include "engine/text/LineBreaking.h"

namespace engine::text {

// Holds only references and lives for a single Write, so text, font, settings and output must
// outlast that call.
class LayoutWriter {
public:
    LayoutWriter(const RichText& text, const Font& font, const LayoutSettings& settings,
                 TextLayout& out)
        : text_(text), font_(font), settings_(settings), out_(out) {}

    void Write() {
        Clear();
        DescribeCharacters();
        // PlaceLines relies on two results of this step: each character's x counted from the start
        // of its line, and each line's right edge equal to its width.
        BreakLines(out_.characters_, font_, settings_.width, out_.lines_);
        PlaceLines();
        CollectRectangles(&LaidOutCharacter::word, out_.words_, out_.wordRectangles_);
        CollectRectangles(&LaidOutCharacter::link, out_.links_, out_.linkRectangles_);
        CollectMarks();
    }

private:
    void Clear() {
        out_.characters_.clear();
        out_.lines_.clear();
        out_.words_.clear();
        out_.wordRectangles_.clear();
        out_.linkRectangles_.clear();
        out_.markRectangles_.clear();
        // Links keep their strings, so that equal ids next time need no allocation.
        const std::vector<std::string>& ids = text_.LinkIds();
        out_.links_.resize(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            out_.links_[i].id = ids[i];
            // A link kept from an earlier layout still has its old count, and CollectRectangles
            // takes zero to mean that no rectangle has been stored yet.
            out_.links_[i].rectangleCount = 0;
        }
    }

    void DescribeCharacters() {
        const std::u32string& codePoints = text_.Characters();
        out_.characters_.reserve(codePoints.size());
        // The runs must cover the text in order and without gaps: position i in characters_ has to
        // be character i, since WordOf and NoteLinkCharacter look back at i - 1.
        for (const StyleRun& run : text_.Runs()) {
            const Colour colour = run.style.colour.value_or(settings_.defaultColour);
            for (std::size_t i = run.first; i < run.first + run.count; ++i) {
                const std::optional<std::size_t> word = WordOf(i);
                LaidOutCharacter& character = out_.characters_.emplace_back();
                character.codePoint = codePoints[i];
                character.index = i;
                character.advance = IsZeroWidth(codePoints[i]) ? 0 : font_.Advance(codePoints[i]);
                character.word = word;
                character.colour = colour;
                character.mark = run.style.mark;
                character.link = run.style.link;
                if (run.style.link) {
                    NoteLinkCharacter(*run.style.link, i);
                }
            }
        }
    }

    // Links never interleave, so a link's characters arrive together.
    void NoteLinkCharacter(std::size_t link, std::size_t i) {
        Link& entry = out_.links_[link];
        // A change of style inside a link starts a new run but not a new link. For a link over
        // characters 3 to 5, first stays 3 while last moves from 3 to 5.
        if (i == 0 || out_.characters_[i - 1].link != link) {
            entry.first = i;
        }
        entry.last = i;
    }

    // Called in order for every character, before it joins the layout.
    std::optional<std::size_t> WordOf(std::size_t i) {
        const std::u32string& codePoints = text_.Characters();
        const bool afterWord = i > 0 && out_.characters_[i - 1].word;
        // A joiner counts only directly between a word and another word character. "don't" stays
        // one word, but in "a--b" the first hyphen is followed by a hyphen, so a and b become two
        // words.
        const bool joinsLetters = afterWord && IsWordJoiner(codePoints[i]) &&
                                  i + 1 < codePoints.size() && IsWordCharacter(codePoints[i + 1]);
        if (!IsWordCharacter(codePoints[i]) && !joinsLetters) {
            return std::nullopt;
        }
        if (!afterWord) {
            // Both rectangle fields start at zero and are filled in by CollectRectangles.
            out_.words_.push_back({i, i, 0, 0});
        }
        out_.words_.back().last = i;
        return out_.words_.size() - 1;
    }

    void PlaceLines() {
        const float ascender = font_.Ascender();
        const float descender = font_.Descender();
        const float step = font_.LineHeight() + settings_.lineSpacing;
        float widest = 0;
        // The widest line has to be found before the loop below, which shifts the right edges.
        for (const TextLine& line : out_.lines_) {
            widest = std::max(widest, line.right);
        }
        const float blockWidth = settings_.width > 0 ? settings_.width : widest;
        for (std::size_t k = 0; k < out_.lines_.size(); ++k) {
            TextLine& line = out_.lines_[k];
            // With ascender 10, descender -3 and a step of 15, the baselines are -10 and -25, and
            // two lines are 13 + 15 = 28 high.
            line.baseline = -ascender - static_cast<float>(k) * step;
            line.ascender = line.baseline + ascender;
            line.descender = line.baseline + descender;
            // Until the next statement, right is still the line's width. A line of 60 centred in a
            // block of 100 gets left 20 and right 80.
            line.left = AlignmentOffset(blockWidth - line.right);
            line.right += line.left;
            for (std::size_t i = line.first; i <= line.last; ++i) {
                PlaceCharacter(out_.characters_[i], line);
            }
        }
        // The empty case is handled apart because size() - 1 would wrap around to a huge number.
        const float height =
            out_.lines_.empty()
                ? 0
                : ascender - descender + static_cast<float>(out_.lines_.size() - 1) * step;
        // The width reported is that of the widest line, even when the settings give a larger one
        // to align in.
        out_.preferredSize_ = {widest, height};
    }

    float AlignmentOffset(float room) const {
        switch (settings_.alignment) {
            case HorizontalAlignment::Left:
                return 0;
            case HorizontalAlignment::Centre:
                return room / 2;
            case HorizontalAlignment::Right:
                return room;
        }
        // Reached only by a value outside the enumeration.
        return 0;
    }

    void PlaceCharacter(LaidOutCharacter& character, const TextLine& line) const {
        // The x within the line is replaced by the x within the block, so a second pass over the
        // same character would shift it twice.
        character.origin = {line.left + character.origin.x, line.baseline};
        character.bottomLeft = {character.origin.x, line.descender};
        // The box spans the advance and the full height of the line, not the glyph's outline, so
        // neighbouring boxes in a stretch form an even rectangle.
        character.topRight = {character.origin.x + character.advance, line.ascender};
        // A limit of zero hides everything. Hidden characters keep their place but end up in no
        // rectangle.
        character.visible = character.index < settings_.maxVisibleCharacters &&
                            character.line < settings_.maxVisibleLines;
        character.vertexColours = CornerColours::Uniform(character.colour);
    }

    // The key picks the word or link index of a character, and that index selects the owner. An
    // owner's stretches arrive one after another, so a start and a count describe them: a word
    // split over two lines when five rectangles exist gets start 5 and count 2. The start means
    // something only when the count isn't zero.
    template <typename Owner>
    void CollectRectangles(std::optional<std::size_t> LaidOutCharacter::*key,
                           std::vector<Owner>& owners, std::vector<Rect>& rectangles) {
        const std::span<const LaidOutCharacter> characters = out_.characters_;
        ForEachVisibleStretch(
            characters, [key](const LaidOutCharacter& c) { return c.*key; },
            [&](std::size_t first, std::size_t last) {
                Owner& owner = owners[*(characters[first].*key)];
                if (owner.rectangleCount == 0) {
                    owner.firstRectangle = rectangles.size();
                }
                ++owner.rectangleCount;
                rectangles.push_back(StretchRectangle(characters, first, last));
            });
    }

    // Marks have no owner list, so each rectangle carries its mark itself. Neighbouring characters
    // with equal marks on one line share a rectangle, even across style runs.
    void CollectMarks() {
        const std::span<const LaidOutCharacter> characters = out_.characters_;
        ForEachVisibleStretch(
            characters, [](const LaidOutCharacter& c) { return c.mark; },
            [&](std::size_t first, std::size_t last) {
                out_.markRectangles_.push_back(
                    {*characters[first].mark, StretchRectangle(characters, first, last)});
            });
    }

    const RichText& text_;
    const Font& font_;
    const LayoutSettings& settings_;
    TextLayout& out_;
};

// The earlier contents of into are overwritten; only the memory is reused.
void Layout(const RichText& text, const Font& font, const LayoutSettings& settings,
            TextLayout& into) {
    LayoutWriter(text, font, settings, into).Write();
}

// Starts from an empty layout, so its buffers are allocated anew on each call.
TextLayout Layout(const RichText& text, const Font& font, const LayoutSettings& settings) {
    TextLayout layout;
    Layout(text, font, settings, layout);
    return layout;
}

}  // namespace engine::text
