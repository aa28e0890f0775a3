#pragma once

namespace engine::text {

// The metrics that layout needs from a font at one size, in pixels. The ascender is above the
// baseline (positive), the descender below it (negative).
class Font {
public:
    virtual ~Font() = default;

    virtual float Ascender() const = 0;
    virtual float Descender() const = 0;
    // Baseline to baseline, before any extra spacing the layout adds.
    virtual float LineHeight() const = 0;
    virtual float Advance(char32_t character) const = 0;
    // Added to the pen position between two neighbouring characters; usually zero or negative.
    virtual float Kerning(char32_t left, char32_t right) const = 0;
    virtual bool HasGlyph(char32_t character) const = 0;
};

}  // namespace engine::text
