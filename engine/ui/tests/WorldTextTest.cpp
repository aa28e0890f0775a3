/*
 * Draws a single letter as world text at two font sizes and checks that its place and height on
 * screen stay the same. The letter takes its pictures from a glyph atlas over an installed font,
 * and the test is skipped where that font is missing. Every pass builds its own font, renderer,
 * atlas, camera and object.
 */
#include "engine/ui/WorldText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TtfFont.h"
#include "engine/text/tests/TestFonts.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/OrthographicCamera.h"
#include "engine/ui/WorldRenderer.h"

namespace engine::ui {
namespace {

class WorldTextTest : public engine::testing::EngineTest {};

TEST_F(WorldTextTest, TheLineIsCentredOnItsObjectAndAsTallAsAskedWhateverTheFontSize) {
    for (const int fontPixels : {40, 160}) {
        SCOPED_TRACE(fontPixels);
        if (!text::testing::FontInstalled(text::kAndikaRegularFile)) {
            GTEST_SKIP() << "Andika is not installed (fonts-sil-andika)";
        }
        auto font = text::TtfFont::Open(std::string(text::kAndikaRegularFile), fontPixels);
        ASSERT_TRUE(font);
        render::RecordingRenderer renderer({1000, 1000});
        GlyphAtlas glyphs(*font, renderer);
        auto& camera = engine_.CreateObject("Camera").AddComponent<OrthographicCamera>();
        camera.SetOrthographicSize(5);
        GameObject& object = engine_.CreateObject("Letter");
        // The camera shows 10 units over 1000 pixels with the origin at (500, 500), so (1, 1)
        // lands at (600, 600).
        object.GetTransform().SetPosition({1, 1, 0});
        auto& letter = object.AddComponent<WorldText>();
        letter.SetFont(&*font, &glyphs);
        letter.SetHeight(1);
        letter.SetText("H");
        Frames(1);

        renderer.BeginFrame({0, 0, 0, 1});
        DrawWorld(renderer, engine_.Scenes());
        renderer.EndFrame();
        ASSERT_EQ(renderer.Calls().size(), 1u);
        const render::Rect glyph = renderer.Calls().front().bounds;
        // One world unit is 100 pixels here, and a glyph's picture spans the whole line.
        EXPECT_NEAR(glyph.x + glyph.width / 2, 600, 6);
        EXPECT_NEAR(glyph.y + glyph.height / 2, 600, 3);
        EXPECT_NEAR(glyph.height, 100, 3);
        // The text holds pointers to this pass's font and atlas, so it has to go before they do;
        // the camera goes too, leaving one camera for the next pass.
        Destroy(object);
        Destroy(camera.GetGameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace engine::ui
