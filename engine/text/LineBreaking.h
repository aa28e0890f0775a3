#pragma once

#include <span>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace engine::text {

// Splits characters whose code points and advances are set into lines no wider than `width`
// (0: no limit). Sets each character's line and its origin x from its line's start, and fills
// `lines` (empty on entry) with `right` as each line's width; placing them is the caller's.
//
// Lines break at line feeds, and otherwise at the last break opportunity (after spaces or a
// zero-width space) before the first character that would cross the width; spaces hang past
// the width at the end of the line they end. A word with no opportunity breaks before the
// character that would cross, but a line always takes at least one character.
void BreakLines(std::span<LaidOutCharacter> characters, const Font& font, float width,
                std::vector<TextLine>& lines);

}  // namespace engine::text
