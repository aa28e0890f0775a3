#include "engine/ui/GlyphAtlas.h"

#include "engine/ui/BitmapTexture.h"

namespace engine::ui {

GlyphAtlas::~GlyphAtlas() {
    for (const auto& [character, glyph] : glyphs_) {
        if (glyph.texture != render::kNoTexture) {
            renderer_.DestroyTexture(glyph.texture);
        }
    }
}

GlyphPicture GlyphAtlas::Glyph(char32_t character) {
    if (const auto found = glyphs_.find(character); found != glyphs_.end()) {
        return found->second;
    }
    GlyphPicture glyph;
    if (font_.HasGlyph(character)) {
        const text::RgbaBitmap bitmap = font_.RenderGlyph(character);
        glyph.texture = UploadBitmap(renderer_, bitmap);
        if (glyph.texture != render::kNoTexture) {
            glyph.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
        }
    }
    glyphs_.emplace(character, glyph);
    return glyph;
}

}  // namespace engine::ui
