#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/text/TtfFont.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/PictureLibrary.h"
#include "src/ui/Widgets.h"

namespace tovik::ui {

// The fonts and pictures every screen of the app draws with, made once per renderer. The
// renderer must outlive the kit, which gives its textures back when it goes.
class UiKit {
public:
    static constexpr int kTitlePixels = 80;
    static constexpr int kBodyPixels = 44;
    // One big letter or number, the thing a child looks for.
    static constexpr int kDisplayPixels = 180;

    // Null, logged, when the app's font (Andika, fonts-sil-andika) is not installed.
    static std::unique_ptr<UiKit> Open(engine::render::Renderer& renderer);

    TextStyle Title() { return {titleFont_, titleGlyphs_}; }
    TextStyle Body() { return {bodyFont_, bodyGlyphs_}; }
    TextStyle Display() { return {displayFont_, displayGlyphs_}; }
    engine::ui::PictureLibrary& Pictures() { return pictures_; }

private:
    UiKit(engine::text::TtfFont titleFont, engine::text::TtfFont bodyFont,
          engine::text::TtfFont displayFont, engine::render::Renderer& renderer);

    engine::text::TtfFont titleFont_;
    engine::text::TtfFont bodyFont_;
    engine::text::TtfFont displayFont_;
    engine::ui::GlyphAtlas titleGlyphs_;
    engine::ui::GlyphAtlas bodyGlyphs_;
    engine::ui::GlyphAtlas displayGlyphs_;
    engine::ui::PictureLibrary pictures_;
};

}  // namespace tovik::ui
