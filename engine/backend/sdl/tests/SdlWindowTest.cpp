/*
 * Opens hidden offscreen windows to check turning, the renderer's choice of which frames to
 * present, and the failure path without a driver. The driver settings are made before each Open,
 * because SDL reads them as video and the renderer start. Each window closes its hold on video
 * when it goes out of scope, which lets the next Open start afresh.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include "engine/backend/sdl/tests/OffscreenWindowTest.h"
#include "engine/core/Log.h"
#include "engine/render/RectShapes.h"

namespace engine::sdl {
namespace {

using testing::UseOffscreenDrivers;

// No window here calls FitToDisplay, so turning swaps the sides: 64x48 becomes 48x64 for portrait.
// The square is already as good as either shape and stays.
TEST(SdlWindowTest, OrientationTradesWidthAndHeightOnlyWhenTheShapeIsWrong) {
    UseOffscreenDrivers();
    const struct {
        Vec2 size;
        ScreenOrientation orientation;
        Vec2 expected;
    } cases[] = {
        {{64, 48}, ScreenOrientation::Portrait, {48, 64}},
        {{64, 48}, ScreenOrientation::Landscape, {64, 48}},
        {{48, 64}, ScreenOrientation::Landscape, {64, 48}},
        {{48, 64}, ScreenOrientation::Portrait, {48, 64}},
        {{50, 50}, ScreenOrientation::Portrait, {50, 50}},
    };
    for (const auto& c : cases) {
        const auto window = SdlWindow::Open(
            {"test", static_cast<int>(c.size.x), static_cast<int>(c.size.y), false});
        ASSERT_TRUE(window);
        window->SetOrientation(c.orientation);
        EXPECT_EQ(window->Size(), c.expected) << c.size.x << "x" << c.size.y;
        EXPECT_EQ(window->DrawableSize(), c.expected) << c.size.x << "x" << c.size.y;
        // The renderer must draw the new shape, not a stretched copy of the old one.
        window->Renderer().BeginFrame({0, 0, 0, 1});
        EXPECT_EQ(window->Renderer().OutputSize(), c.expected) << c.size.x << "x" << c.size.y;
        window->Renderer().EndFrame();
    }
}

TEST(SdlWindowTest, AFrameIsPresentedOnlyWhenItDiffersFromTheOneShownOrIsAskedFor) {
    UseOffscreenDrivers();
    const auto window = SdlWindow::Open({"test", 64, 48, false});
    ASSERT_TRUE(window);
    render::SdlRenderer& renderer = window->Renderer();
    // Draws one whole frame and tells whether it was presented; FrameShown is read after EndFrame,
    // when that is settled.
    const auto frame = [&](Colour colour) {
        renderer.BeginFrame({0, 0, 0, 1});
        render::FillRect(renderer, {8, 8, 16, 16}, colour);
        renderer.EndFrame();
        return renderer.FrameShown();
    };
    const Colour red{1, 0, 0, 1}, green{0, 1, 0, 1};
    EXPECT_TRUE(frame(red)) << "the first frame";
    EXPECT_FALSE(frame(red));
    // Row 30 from the top is y = 48 - 1 - 30 = 17, inside the rectangle, which spans 8 to 24 both
    // ways.
    EXPECT_EQ(renderer.ReadPixels().At(10, 30).r, 255) << "the frame shown stays readable";
    renderer.ShowNextFrame();
    EXPECT_TRUE(frame(red)) << "asked for";
    EXPECT_TRUE(frame(green));
    // The earlier request covered one frame only, so an unchanged frame is held back again.
    EXPECT_FALSE(frame(green));
    EXPECT_EQ(renderer.ReadPixels().At(10, 30).g, 255);
}

TEST(SdlWindowTest, NoWindowOpensWithoutAVideoDriver) {
    UseOffscreenDrivers();
    // Replaces the offscreen driver just set. It takes effect because no other holder keeps video
    // open; SDL would otherwise only raise its count and succeed.
    SDL_setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    LogCapture log;
    EXPECT_FALSE(SdlWindow::Open({}));
    EXPECT_TRUE(log.Contains("sdl: no video driver"));
}

}  // namespace
}  // namespace engine::sdl
