#pragma once

#include <cstddef>
#include <span>

#include "engine/text/TextLayout.h"

namespace engine::text {

// Calls emit(first, last) for every stretch of consecutive visible characters that lie on one
// line and share a key; characters whose key is empty belong to no stretch. This is how a
// word, link or mark becomes one rectangle per line it covers.
template <typename KeyOf, typename Emit>
void ForEachVisibleStretch(std::span<const LaidOutCharacter> characters, KeyOf keyOf, Emit emit) {
    std::size_t first = 0;
    bool open = false;
    for (std::size_t i = 0; i <= characters.size(); ++i) {
        const bool more = i < characters.size() && characters[i].visible && keyOf(characters[i]);
        if (open && !(more && characters[i].line == characters[first].line &&
                      keyOf(characters[i]) == keyOf(characters[first]))) {
            emit(first, i - 1);
            open = false;
        }
        if (!open && more) {
            first = i;
            open = true;
        }
    }
}

inline Rect StretchRectangle(std::span<const LaidOutCharacter> characters, std::size_t first,
                             std::size_t last) {
    return {characters[first].bottomLeft, characters[last].topRight};
}

}  // namespace engine::text
