#pragma once

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/text/TtfFont.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/RectTransform.h"

namespace tovik::gallery {

enum class Orientation { Portrait, Landscape };

// The backdrop behind every card.
inline constexpr engine::Colour kBackground{0.87f, 0.95f, 1.0f, 1};
// The title card's fill.
inline constexpr engine::Colour kTitleColour{1.0f, 0.54f, 0.24f, 1};

// Every widget the UI offers, on one screen in the app's look: a place to see that they all
// draw, and draw well, together.
class Gallery {
public:
    // Builds the gallery in a new scene of `engine`; textures come from `renderer`, which must
    // outlive the gallery. Nothing, with the reason logged, when Andika is missing.
    static std::unique_ptr<Gallery> Build(engine::Engine& engine,
                                          engine::render::Renderer& renderer,
                                          Orientation orientation);

    // The canvas and the world in front of it, over the frame begun by the caller.
    void Draw(engine::render::Renderer& renderer) const;

    // Where the title card is, in screen pixels.
    engine::render::Rect TitleCard() const;
    engine::ui::Canvas& GetCanvas() const { return *canvas_; }
    // Where the "Play!" button is, in screen pixels.
    engine::render::Rect PlayButton() const;
    // How often "Play!" was clicked, so that a tap can be seen to reach it.
    int PlayClicks() const { return playClicks_; }
    engine::ui::InputField& NameField() const { return *nameField_; }

    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

private:
    Gallery(engine::text::TtfFont titleFont, engine::text::TtfFont bodyFont,
            engine::render::Renderer& renderer, const engine::SceneManager& scenes);

    engine::text::TtfFont titleFont_;
    engine::text::TtfFont bodyFont_;
    engine::ui::GlyphAtlas titleGlyphs_;
    engine::ui::GlyphAtlas bodyGlyphs_;
    engine::ui::PictureLibrary pictures_;
    const engine::SceneManager& scenes_;
    engine::ui::Canvas* canvas_ = nullptr;
    engine::ui::RectTransform* titleCard_ = nullptr;
    engine::ui::RectTransform* playButton_ = nullptr;
    engine::ui::InputField* nameField_ = nullptr;
    int playClicks_ = 0;
};

// The window size the gallery is shown and captured at, in pixels.
engine::Vec2 WindowSize(Orientation orientation);

}  // namespace tovik::gallery
