/*
 * Serves metrics, kerning and white bitmaps from a single SDL_ttf font. The metric calls are const
 * yet fill mutable caches, so even reading from two threads would clash. A successful open takes
 * one TTF_Init, which Closer later pairs with TTF_Quit, and both render calls hand their surface
 * to ToRgbaBitmap, which frees it.
 */
#include "engine/text/TtfFont.h"

#include <SDL_ttf.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

// Latin up to Latin Extended-B: the letters of every language written in the Latin script.
constexpr char32_t kCommonCharacterCount = 0x250;
// Zero is a valid advance, and also what a failed lookup stores, so the mark for an empty entry
// has to be negative.
constexpr float kNotCached = -1.0f;
constexpr std::size_t kKerningCacheSize = 4096;       // a power of two: slots come from a mask
constexpr std::uint64_t kNoPair = ~std::uint64_t{0};  // code points never reach 32 bits

std::uint64_t PairKey(char32_t left, char32_t right) {
    // The left character fills the upper half, so "AV" and "VA" have different keys.
    return (std::uint64_t{left} << 32) | right;
}

std::size_t KerningSlot(char32_t left, char32_t right) {
    // Different pairs can share a slot: "AV" gives 65 * 31 + 86 = 2101 and "B7" gives 66 * 31 + 55
    // = 2101. The full key stored in the entry tells them apart.
    return (left * 31u + right) & (kKerningCacheSize - 1);
}

constexpr SDL_Color kWhite{255, 255, 255, 255};

// Takes ownership of `rendered` and frees it on every path. Null means that rendering failed,
// which is logged and gives an empty bitmap.
RgbaBitmap ToRgbaBitmap(SDL_Surface* rendered) {
    RgbaBitmap bitmap;
    if (rendered == nullptr) {
        Log(std::string("SDL_ttf could not render: ") + TTF_GetError());
        return bitmap;
    }
    // RGBA32 is SDL's name for the byte order R, G, B, A on little- and big-endian machines alike.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        Log(std::string("SDL could not convert a rendered glyph: ") + SDL_GetError());
        return bitmap;
    }
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    bitmap.pixels.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    // SDL may pad its rows, so `pitch` can be larger than `rowBytes`; copying row by row drops the
    // padding.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(bitmap.pixels.data() + rowBytes * static_cast<std::size_t>(row),
                    source + static_cast<std::ptrdiff_t>(row) * rgba->pitch, rowBytes);
    }
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace

void TtfFont::Closer::operator()(_TTF_Font* font) const {
    // The font is closed first because TTF_Quit may shut the library down when it gives up the
    // last reference.
    TTF_CloseFont(font);
    TTF_Quit();
}

std::optional<TtfFont> TtfFont::Open(const std::string& path, int pixelSize) {
    if (TTF_Init() != 0) {
        Log(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return std::nullopt;
    }
    // At SDL_ttf's default 72 dpi a point is a pixel, so the point size is the pixel size.
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) {
        Log("Could not open the font " + path + ": " + TTF_GetError());
        // No TtfFont exists yet whose Closer would give this reference back.
        TTF_Quit();
        return std::nullopt;
    }
    return TtfFont(font);
}

TtfFont::TtfFont(_TTF_Font* font)
    : font_(font),
      commonAdvances_(kCommonCharacterCount, kNotCached),
      kerningCache_(kKerningCacheSize, KerningEntry{kNoPair, 0}) {}

float TtfFont::Ascender() const {
    return static_cast<float>(TTF_FontAscent(font_.get()));
}

float TtfFont::Descender() const {
    // SDL_ttf reports the descent as an offset from the baseline, normally negative, which fits
    // the layout's upward y.
    return static_cast<float>(TTF_FontDescent(font_.get()));
}

float TtfFont::LineHeight() const {
    return static_cast<float>(TTF_FontLineSkip(font_.get()));
}

float TtfFont::Advance(char32_t character) const {
    const bool common = character < kCommonCharacterCount;
    // Only common characters are cached; the rest ask SDL_ttf on each call. A failure is stored as
    // 0, so it is not looked up again.
    if (common && commonAdvances_[character] != kNotCached) {
        return commonAdvances_[character];
    }
    int advance = 0;
    if (TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance) !=
        0) {
        advance = 0;
    }
    const auto result = static_cast<float>(advance);
    if (common) {
        commonAdvances_[character] = result;
    }
    return result;
}

float TtfFont::Kerning(char32_t left, char32_t right) const {
    KerningEntry& entry = kerningCache_[KerningSlot(left, right)];
    const std::uint64_t pair = PairKey(left, right);
    if (entry.pair != pair) {
        entry = {pair,
                 static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_.get(), left, right))};
    }
    return entry.kerning;
}

bool TtfFont::HasGlyph(char32_t character) const {
    return TTF_GlyphIsProvided32(font_.get(), character) != 0;
}

RgbaBitmap TtfFont::RenderGlyph(char32_t character) const {
    return ToRgbaBitmap(TTF_RenderGlyph32_Blended(font_.get(), character, kWhite));
}

RgbaBitmap TtfFont::RenderRun(std::u32string_view characters) const {
    const std::string utf8 = EncodeUtf8(characters);
    return ToRgbaBitmap(TTF_RenderUTF8_Blended(font_.get(), utf8.c_str(), kWhite));
}

}  // namespace engine::text
