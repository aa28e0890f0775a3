#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::text {

struct MarkupTag;

// What the tags around a character say about it. Absent fields fall back to the layout's
// defaults (colour) or mean "none" (mark, link).
struct TextStyle {
    std::optional<Colour> colour;
    std::optional<Colour> mark;       // highlight drawn behind the character
    std::optional<std::size_t> link;  // index into RichText::LinkIds()

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Consecutive characters sharing one style. Runs cover every character, in order, and two
// neighbouring runs never share a style.
struct StyleRun {
    std::size_t first = 0;
    std::size_t count = 0;
    TextStyle style;
};

// Text as characters (Unicode code points: every index in this library counts them, never
// bytes) with the styles that mark-up gave them. Tags are not characters.
class RichText {
public:
    RichText() = default;

    // Mark-up written by authors; malformed or unknown tags stay in as text.
    static RichText Parse(std::string_view markup);
    // Text that someone typed: shown exactly as it is, "<" and all.
    static RichText Plain(std::string_view text);

    const std::u32string& Characters() const { return characters_; }
    std::size_t Size() const { return characters_.size(); }
    const std::vector<StyleRun>& Runs() const { return runs_; }
    // One entry per link: a link interrupted by a nested link counts as two with the same id.
    const std::vector<std::string>& LinkIds() const { return linkIds_; }

private:
    friend class RichTextBuilder;

    std::u32string characters_;
    std::vector<StyleRun> runs_;
    std::vector<std::string> linkIds_;
};

// Builds a rich text from pieces, so that typed text can sit inside a template's tags without
// being read as mark-up:
//   RichTextBuilder().Markup("Well done, <color=#DA3732>").Plain(name).Markup("</color>!")
// Open tags carry over from one piece to the next; a tag itself must lie within one piece.
class RichTextBuilder {
public:
    RichTextBuilder& Markup(std::string_view markup);
    RichTextBuilder& Plain(std::string_view text);
    // Hands the text over and leaves the builder as new, with no tags open.
    RichText Build();

private:
    struct OpenLink {
        std::string id;
        std::optional<std::size_t> index;  // given when the link's first character arrives
    };

    void Apply(MarkupTag tag);
    void AppendCharacters(std::string_view utf8);
    TextStyle CurrentStyle();

    RichText text_;
    std::vector<Colour> colours_;
    std::vector<Colour> marks_;
    std::vector<OpenLink> links_;
};

}  // namespace engine::text
