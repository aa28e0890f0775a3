/*
 * Builds characters and style runs from mark-up and plain text. Markup cuts its input at the tags,
 * sends the text between them to AppendCharacters and lets each tag push or pop the stack of its
 * kind; the tops of the three stacks make up the style of the next characters. With a stack per
 * kind, tags of different kinds may overlap and close in any order.
 */
#include "engine/text/RichText.h"

#include <utility>

#include "engine/text/MarkupTag.h"
#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

// A closer with nothing open is a typing slip, not text worth showing: it is dropped.
template <typename Stack, typename Value>
void OpenOrClose(Stack& stack, bool closing, Value value) {
    if (!closing) {
        stack.push_back(std::move(value));
    } else if (!stack.empty()) {
        stack.pop_back();
    }
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    return RichTextBuilder().Markup(markup).Build();
}

RichText RichText::Plain(std::string_view text) {
    return RichTextBuilder().Plain(text).Build();
}

RichTextBuilder& RichTextBuilder::Markup(std::string_view markup) {
    std::size_t textStart = 0;
    std::size_t position = markup.find('<');
    while (position != std::string_view::npos) {
        std::optional<MarkupTag> tag = ReadMarkupTag(markup.substr(position));
        if (!tag) {
            // `textStart` stays where it was, so the rejected "<" goes out with the text around
            // it.
            position = markup.find('<', position + 1);
            continue;
        }
        // The text before the tag goes in before the tag is applied, or it would take on the new
        // style. In "a<mark=#00FF00>b" the tag is at 1 with length 14, so "a" is appended unmarked
        // and text resumes at 15 with "b".
        AppendCharacters(markup.substr(textStart, position - textStart));
        textStart = position + tag->length;
        Apply(std::move(*tag));
        position = markup.find('<', textStart);
    }
    AppendCharacters(markup.substr(textStart));
    return *this;
}

void RichTextBuilder::Apply(MarkupTag tag) {
    switch (tag.kind) {
        case TagKind::Colour:
            OpenOrClose(colours_, tag.closing, tag.colour);
            break;
        case TagKind::Mark:
            OpenOrClose(marks_, tag.closing, tag.colour);
            break;
        case TagKind::Link:
            OpenOrClose(links_, tag.closing, OpenLink{std::move(tag.id), std::nullopt});
            // After a nested link the outer one goes on as a link of its own, so that every
            // link's characters are consecutive.
            if (tag.closing && !links_.empty()) {
                // For example, x, y and z in "<link=a>x<link=b>y</link>z</link>" get links 0, 1
                // and 2, with the ids a, b and a.
                links_.back().index.reset();
            }
            break;
    }
}

RichTextBuilder& RichTextBuilder::Plain(std::string_view text) {
    AppendCharacters(text);
    return *this;
}

RichText RichTextBuilder::Build() {
    // The stacks have to be reset along with the text, since an open link's index refers to the
    // `linkIds_` that just left.
    return std::exchange(*this, RichTextBuilder()).text_;
}

TextStyle RichTextBuilder::CurrentStyle() {
    TextStyle style;
    if (!colours_.empty()) {
        style.colour = colours_.back();
    }
    if (!marks_.empty()) {
        style.mark = marks_.back();
    }
    if (!links_.empty()) {
        OpenLink& link = links_.back();
        // This changes the builder, so call it only when characters are being added.
        // AppendCharacters returns early on empty text, and so a link around nothing gets no
        // entry.
        if (!link.index) {
            link.index = text_.linkIds_.size();
            text_.linkIds_.push_back(link.id);
        }
        style.link = link.index;
    }
    return style;
}

void RichTextBuilder::AppendCharacters(std::string_view utf8) {
    if (utf8.empty()) {
        return;
    }
    const std::size_t first = text_.characters_.size();
    // Each piece is decoded by itself, so a UTF-8 sequence split between two calls does not join
    // up. Bytes that are not empty yield at least one character, so no run is empty.
    DecodeUtf8(utf8, text_.characters_);
    const std::size_t count = text_.characters_.size() - first;
    TextStyle style = CurrentStyle();
    if (!text_.runs_.empty() && text_.runs_.back().style == style) {
        text_.runs_.back().count += count;
    } else {
        text_.runs_.push_back({first, count, std::move(style)});
    }
}

}  // namespace engine::text
