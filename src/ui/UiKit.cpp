/*
 * Opens one font file at three pixel sizes and bundles the fonts with their glyph atlases and a
 * picture library. Open is the way in, and it returns a kit only when all three sizes loaded.
 */
#include "src/ui/UiKit.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/FontFiles.h"

namespace tovik::ui {

// The atlases take the member fonts, as the parameters are already moved from. This relies on the
// class declaring the fonts before the atlases.
UiKit::UiKit(engine::text::TtfFont titleFont, engine::text::TtfFont bodyFont,
             engine::text::TtfFont displayFont, engine::render::Renderer& renderer)
    : titleFont_(std::move(titleFont)),
      bodyFont_(std::move(bodyFont)),
      displayFont_(std::move(displayFont)),
      titleGlyphs_(titleFont_, renderer),
      bodyGlyphs_(bodyFont_, renderer),
      displayGlyphs_(displayFont_, renderer),
      pictures_(renderer) {}

std::unique_ptr<UiKit> UiKit::Open(engine::render::Renderer& renderer) {
    const std::string andika(engine::text::kAndikaRegularFile);
    std::optional<engine::text::TtfFont> titleFont =
        engine::text::TtfFont::Open(andika, kTitlePixels);
    std::optional<engine::text::TtfFont> bodyFont =
        engine::text::TtfFont::Open(andika, kBodyPixels);
    std::optional<engine::text::TtfFont> displayFont =
        engine::text::TtfFont::Open(andika, kDisplayPixels);
    if (!titleFont || !bodyFont || !displayFont) {
        engine::Log("the app's screens need Andika (fonts-sil-andika): " + andika);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<UiKit>(
        new UiKit(std::move(*titleFont), std::move(*bodyFont), std::move(*displayFont), renderer));
}

}  // namespace tovik::ui
