/*
 * Runs the gallery headless: one test draws it with an offscreen renderer and compares pixels with
 * the expected colours, the other sends it taps and typed text. Both build a Gallery from an
 * engine and a renderer, then step the engine once before using positions, because that step lays
 * the canvas out. Both are skipped where the Andika font is not installed.
 */
#include "app/tovik/GalleryScene.h"

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/FontFiles.h"
#include "engine/text/tests/TestFonts.h"
#include "engine/ui/RectTransform.h"

namespace tovik::gallery {
namespace {

// Screen y counts up from the bottom while image rows count down from the top, so y is flipped: in
// an image 100 high, y 0 reads row 99 and y 99 reads row 0. The point must lie inside the image,
// as y 100 would give row -1.
engine::render::Rgba8 PixelAt(const engine::render::Image& image, engine::Vec2 screen) {
    return image.At(static_cast<int>(screen.x), image.Height() - 1 - static_cast<int>(screen.y));
}

TEST(GalleryTest, DrawsTheTitleCardOnTheBackdropInEitherOrientation) {
    if (!engine::text::testing::FontInstalled(engine::text::kAndikaRegularFile)) {
        GTEST_SKIP() << "Andika is not installed (fonts-sil-andika)";
    }
    for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        SCOPED_TRACE(orientation == Orientation::Portrait ? "portrait" : "landscape");
        const engine::Vec2 size = WindowSize(orientation);
        auto renderer = engine::render::SdlRenderer::Offscreen(static_cast<int>(size.x),
                                                               static_cast<int>(size.y));
        // A failed ASSERT leaves the whole test, so a failure in portrait means landscape is not
        // tried.
        ASSERT_TRUE(renderer);
        engine::Engine engine;
        // Declared after the engine and the renderer it is built from, so it is destroyed before
        // them.
        auto gallery = Gallery::Build(engine, *renderer, orientation);
        ASSERT_TRUE(gallery);
        engine.Step(1.0f / 60);
        renderer->BeginFrame({0, 0, 0, 1});
        gallery->Draw(*renderer);
        renderer->EndFrame();
        const engine::render::Image frame = renderer->ReadPixels();

        const engine::render::Rect title = gallery->TitleCard();
        EXPECT_GT(title.y, size.y / 2) << "the title is at the top";
        // Below the lettering, where only the card's own colour shows.
        const engine::Vec2 underTheWords{title.Centre().x, title.y + title.height * 0.1f};
        // The sample lies a tenth of the card's height above its lower edge: y 105 for a card at y
        // 100 that is 50 high.
        EXPECT_EQ(PixelAt(frame, underTheWords), engine::render::ToRgba8(kTitleColour));
        EXPECT_EQ(PixelAt(frame, {3, size.y / 2}), engine::render::ToRgba8(kBackground))
            << "the margin left of the cards";
    }
}

TEST(GalleryTest, TapsReachThePlayButtonAndTypingFillsTheNameField) {
    if (!engine::text::testing::FontInstalled(engine::text::kAndikaRegularFile)) {
        GTEST_SKIP() << "Andika is not installed (fonts-sil-andika)";
    }
    const engine::Vec2 size = WindowSize(Orientation::Portrait);
    auto renderer =
        engine::render::SdlRenderer::Offscreen(static_cast<int>(size.x), static_cast<int>(size.y));
    ASSERT_TRUE(renderer);
    engine::Engine engine;
    engine::input::InputSystem input(engine);
    auto gallery = Gallery::Build(engine, *renderer, Orientation::Portrait);
    ASSERT_TRUE(gallery);
    constexpr float kFrame = 1.0f / 60;
    // Lays the canvas out, so the button is where the tap lands.
    engine.Step(kFrame);
    // Press and release both arrive before the single step, so a whole tap falls within one frame
    // and its effect is checked after that step.
    const auto tap = [&](engine::Vec2 at) {
        input.PointerDown(engine::input::PointerButton::Primary, at);
        input.PointerUp(engine::input::PointerButton::Primary, at);
        engine.Step(kFrame);
    };

    tap(gallery->PlayButton().Centre());
    EXPECT_EQ(gallery->PlayClicks(), 1);

    engine::ui::InputField& field = gallery->NameField();
    EXPECT_FALSE(field.IsFocused());
    const engine::render::Quad corners =
        field.GetGameObject().GetComponent<engine::ui::RectTransform>()->ScreenCorners();
    // The midpoint of two opposite corners is the field's centre: (10, 20) and (110, 60) give (60,
    // 40).
    tap((corners.bottomLeft + corners.topRight) * 0.5f);
    ASSERT_TRUE(field.IsFocused()) << "a tap on the field focuses it";
    input.TextTyped("Ana");
    engine.Step(kFrame);
    EXPECT_EQ(field.GetText(), "Ana");
    // The count covers the tap on the field too, so it also shows that tap did not reach the
    // button.
    EXPECT_EQ(gallery->PlayClicks(), 1) << "typing clicks nothing";
}

}  // namespace
}  // namespace tovik::gallery
