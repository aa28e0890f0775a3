#pragma once

#include "engine/text/Font.h"

namespace engine::text::testing {

// Round numbers, so that expected positions can be worked out by hand: letters advance 10,
// spaces 5, lines are 12 apart with the ascender 8 above the baseline and the descender 2
// below it. "AV" kerns by -2.
class FixedFont final : public Font {
public:
    static constexpr float kLetter = 10;
    static constexpr float kSpace = 5;
    static constexpr float kAscender = 8;
    static constexpr float kDescender = -2;
    static constexpr float kLineHeight = 12;
    static constexpr float kKernAV = -2;

    float Ascender() const override { return kAscender; }
    float Descender() const override { return kDescender; }
    float LineHeight() const override { return kLineHeight; }
    float Advance(char32_t c) const override { return c == U' ' ? kSpace : kLetter; }
    float Kerning(char32_t left, char32_t right) const override {
        return left == U'A' && right == U'V' ? kKernAV : 0;
    }
    bool HasGlyph(char32_t) const override { return true; }
};

}  // namespace engine::text::testing
