/*
 * Recognises a single tag at the front of a string. The text between the brackets is split into a
 * name, looked up in a small table, and a value, read as a link id or a hex colour depending on
 * the kind. Any step that fails gives nothing, so a tag is taken whole or not at all.
 */
#include "engine/text/MarkupTag.h"

#include <array>

#include "engine/core/ColourText.h"

namespace engine::text {
namespace {

struct TagName {
    std::string_view name;
    TagKind kind;
};

constexpr std::array<TagName, 3> kTagNames{{
    {"color", TagKind::Colour},
    {"mark", TagKind::Mark},
    {"link", TagKind::Link},
}};

std::optional<TagKind> FindKind(std::string_view name) {
    for (const TagName& tag : kTagNames) {
        // The match is exact, so "Color" or a name with a space after it is unknown.
        if (tag.name == name) {
            return tag.kind;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReadLinkId(std::string_view value) {
    // The size check stops a lone quote from serving as both ends; it falls to the other branch
    // and is refused there.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
        if (value.find('"') != std::string_view::npos) {
            return std::nullopt;
        }
    } else if (value.find_first_of("\" \t\n") != std::string_view::npos) {
        return std::nullopt;
    }
    if (value.empty()) {
        return std::nullopt;
    }
    return std::string(value);
}

}  // namespace

std::optional<MarkupTag> ReadMarkupTag(std::string_view markup) {
    if (markup.empty() || markup.front() != '<') {
        return std::nullopt;
    }
    // Stopping at either bracket means a stray "<" cannot swallow a real tag after it: in "<b
    // <link=x>" the first "<" meets another "<" and is no tag. It also means that an id cannot
    // contain angle brackets, even in quotes.
    const std::size_t end = markup.find_first_of("<>", 1);
    if (end == std::string_view::npos || markup[end] != '>') {
        return std::nullopt;
    }
    const std::string_view body = markup.substr(1, end - 1);
    const bool closing = !body.empty() && body.front() == '/';
    if (closing) {
        const std::optional<TagKind> kind = FindKind(body.substr(1));
        if (!kind) {
            return std::nullopt;
        }
        // `end` is the index of ">", so "</mark>" has end 6 and length 7.
        return MarkupTag{*kind, true, {}, {}, end + 1};
    }

    const std::size_t equals = body.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<TagKind> kind = FindKind(body.substr(0, equals));
    if (!kind) {
        return std::nullopt;
    }
    const std::string_view value = body.substr(equals + 1);
    MarkupTag tag{*kind, false, {}, {}, end + 1};
    if (*kind == TagKind::Link) {
        std::optional<std::string> id = ReadLinkId(value);
        if (!id) {
            return std::nullopt;
        }
        tag.id = std::move(*id);
    } else {
        const std::optional<Colour> colour = ParseHexColour(value);
        if (!colour) {
            return std::nullopt;
        }
        tag.colour = *colour;
    }
    return tag;
}

}  // namespace engine::text
