#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine::text {

enum class TagKind { Colour, Mark, Link };

struct MarkupTag {
    TagKind kind;
    bool closing = false;
    Colour colour;           // opening colour and mark tags
    std::string id;          // opening link tags
    std::size_t length = 0;  // bytes from '<' to '>' inclusive
};

// Reads the tag that starts at markup[0] == '<'. Anything that is not exactly one of the tags
// below is no tag at all, so the caller shows it as typed:
//   <color=#RRGGBB> <color=#RRGGBBAA> </color>  <mark=#RRGGBB[AA]> </mark>
//   <link="id"> <link=id> </link>   (an id is never empty; unquoted ids have no spaces)
std::optional<MarkupTag> ReadMarkupTag(std::string_view markup);

}  // namespace engine::text
