#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/RgbaBitmap.h"

struct _TTF_Font;

namespace engine::text {

// A TrueType font opened through SDL_ttf at one pixel size (pixels per em). Each open font
// holds its own reference to SDL_ttf's initialisation, so callers need not call TTF_Init.
// Like SDL_ttf itself, a font is for one thread at a time.
class TtfFont final : public Font {
public:
    // Logs and gives nothing when the file cannot be opened as a font.
    static std::optional<TtfFont> Open(const std::string& path, int pixelSize);

    float Ascender() const override;
    float Descender() const override;
    float LineHeight() const override;
    float Advance(char32_t character) const override;
    // From the font's legacy kerning table: SDL_ttf does not read kerning that is stored only
    // as OpenType positioning, so such fonts (Andika among them) report zero.
    float Kerning(char32_t left, char32_t right) const override;
    bool HasGlyph(char32_t character) const override;

    // The glyph in white, to be tinted by vertex colours. Row 0 is the font's ascender line and
    // the rows run down to its descender; column 0 is the pen position, unless the glyph
    // reaches left of the pen, when the bitmap starts there. Empty when SDL_ttf fails.
    RgbaBitmap RenderGlyph(char32_t character) const;
    // The characters shaped together as SDL_ttf's shaper sees fit (ligatures, emoji sequences).
    RgbaBitmap RenderRun(std::u32string_view characters) const;

private:
    struct Closer {
        void operator()(_TTF_Font* font) const;
    };

    struct KerningEntry {
        std::uint64_t pair;
        float kerning;
    };

    explicit TtfFont(_TTF_Font* font);

    std::unique_ptr<_TTF_Font, Closer> font_;
    // SDL_ttf looks glyphs up again on every metrics and kerning call, while layout asks about
    // the same few letters thousands of times: answers are kept here once asked for. Advances
    // of common letters by code point; kerning by pair in a fixed table where a pair that
    // lands on an occupied slot replaces the pair there.
    mutable std::vector<float> commonAdvances_;
    mutable std::vector<KerningEntry> kerningCache_;
};

}  // namespace engine::text
