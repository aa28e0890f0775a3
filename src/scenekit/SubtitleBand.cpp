#include "src/scenekit/SubtitleBand.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/scenekit/Palette.h"
#include "src/ui/Widgets.h"

namespace tovik {
namespace {

// Over the scene's menus, which subtitles must not hide behind; below the loading screen.
constexpr int kSubtitlesSortOrder = 60;
constexpr float kBottomGap = 60;
constexpr float kSideGap = 60;
constexpr float kWidestBand = 1500;
constexpr float kPadding = 28;
constexpr int kLines = 2;
// Ink a little see-through, so that the game shows faintly behind the words.
constexpr engine::Colour kBandColour{palette::kInk.r, palette::kInk.g, palette::kInk.b, 0.85f};

}  // namespace

SubtitleManager& AddSubtitleBand(engine::Scene& scene, const SceneKit& kit,
                                 engine::Vec2 referenceResolution) {
    engine::GameObject& root = scene.CreateObject("Subtitles");
    ui::ScreenCanvas(root, referenceResolution, kSubtitlesSortOrder);

    const ui::TextStyle body = kit.ui.Body();
    const float lineHeight = body.font.Ascender() - body.font.Descender();
    const float width = std::min(referenceResolution.x - 2 * kSideGap, kWidestBand);
    const float height = kLines * lineHeight + 2 * kPadding;
    engine::GameObject& band =
        ui::Box(root, "Band", {(referenceResolution.x - width) / 2, kBottomGap, width, height})
            .GetGameObject();
    ui::Fill(band, kBandColour, engine::ui::ImageShape::RoundedRectangle, height / 2);

    // The words keep to the straight middle of the pill, clear of its round ends.
    const float inset = height / 2;
    auto& text =
        ui::AddText(ui::Box(band, "Text", {inset, kPadding, width - 2 * inset, kLines * lineHeight})
                        .GetGameObject(),
                    body, palette::kOnButton);
    text.SetAlignment(engine::text::HorizontalAlignment::Centre);

    auto& subtitles = root.AddComponent<SubtitleManager>();
    subtitles._subtitleText = &text;
    subtitles._band = &band;
    band.SetActive(false);
    return subtitles;
}

}  // namespace tovik
