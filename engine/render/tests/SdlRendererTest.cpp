/*
 * Draws small scenes with the SDL renderer, reads the finished frame back and compares chosen
 * pixels with the expected colours, allowing for slight rounding. Most scenes go through
 * DrawFrame, which hands a renderer to a lambda and returns the picture; the later tests create an
 * SdlRenderer themselves and keep to the order BeginFrame, drawing, EndFrame, ReadPixels. Drawing
 * uses a y axis that points up while image rows run down, and ScreenPixel bridges the two.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/DrawImage.h"
#include "engine/render/RectShapes.h"
#include "engine/render/tests/RenderTestSupport.h"

namespace engine::render {
namespace {

using testing::DrawFrame;
using testing::kBlack;
using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::kWhite;
using testing::Near;
using testing::ScreenPixel;

// Red, green, blue and white quarters, red at the top left; big enough that smooth sampling
// leaves the middle of each quarter its pure colour.
Image Quarters() {
    constexpr int kSize = 8;
    Image image(kSize, kSize);
    for (int row = 0; row < kSize; ++row) {
        for (int x = 0; x < kSize; ++x) {
            // With kSize 8 the halves are columns 0 to 3 and 4 to 7, and likewise for rows. Row 0
            // is the top of the picture, so bottom means a large row.
            const bool right = x >= kSize / 2, bottom = row >= kSize / 2;
            const Colour colour = bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
            image.Set(x, row, ToRgba8(colour));
        }
    }
    return image;
}

// Screen pixels in the middle of each quarter of the rectangle (20, 20, 40, 40).
constexpr struct {
    // The rectangle spans 20 to 60 on both axes and its halves meet at 40, so 30 and 50 are the
    // centres of the halves. As y points up, the top quarters have y 50.
    int x, y;
} kTopLeft{30, 50}, kTopRight{50, 50}, kBottomLeft{30, 30}, kBottomRight{50, 30};

struct TexturedCase {
    std::string name;
    std::function<void(Renderer&, TextureId)> draw;
    // The struct of the sample points has no name, so decltype borrows its type from one of them.
    std::vector<std::pair<decltype(kTopLeft), Colour>> expected;
};

class TexturedQuadTest : public ::testing::TestWithParam<TexturedCase> {};

TEST_P(TexturedQuadTest, ShowsTheTextureAsPlaced) {
    const TexturedCase& quad = GetParam();
    // The texture is created inside the callback because its id belongs to the renderer that
    // DrawFrame passes in.
    const Image frame = DrawFrame([&](Renderer& r) { quad.draw(r, r.CreateTexture(Quarters())); });
    for (const auto& [at, colour] : quad.expected) {
        EXPECT_TRUE(Near(ScreenPixel(frame, at.x, at.y), ToRgba8(colour)))
            << "at " << at.x << ", " << at.y;
    }
    // Catches a quad that is placed wrongly or drawn too large, which the samples inside it could
    // miss.
    EXPECT_TRUE(Near(ScreenPixel(frame, 10, 10), ToRgba8(kBlack))) << "outside the quad";
}

constexpr Rect kQuad{20, 20, 40, 40};

// Expected corners name places on the screen, not in the picture. After a quarter turn
// counterclockwise the picture's top left lands at the bottom left, so red is expected at
// kBottomLeft.
INSTANTIATE_TEST_SUITE_P(
    Placements, TexturedQuadTest,
    ::testing::Values(
        TexturedCase{
            "Upright",
            [](Renderer& r, TextureId t) { DrawImage(r, t, kQuad); },
            {{kTopLeft, kRed}, {kTopRight, kGreen}, {kBottomLeft, kBlue}, {kBottomRight, kWhite}}},
        TexturedCase{
            "QuarterTurnCounterClockwise",
            [](Renderer& r, TextureId t) { DrawImage(r, t, kQuad, 90); },
            {{kBottomLeft, kRed}, {kTopLeft, kGreen}, {kBottomRight, kBlue}, {kTopRight, kWhite}}},
        TexturedCase{"TintOfAnEarlierDrawDoesNotStayWithTheTexture",
                     [](Renderer& r, TextureId t) {
                         // The black tint turns the first picture wholly black. The second draw
                         // covers the same square and gives no tint, so red and white appear only
                         // if the tint was reset; a tint left on the texture would keep them
                         // black.
                         DrawImage(r, t, kQuad, 0, {}, {0, 0, 0, 1});
                         DrawImage(r, t, kQuad, 90);
                     },
                     {{kBottomLeft, kRed}, {kTopRight, kWhite}}},
        TexturedCase{"MirroredBySwappedU",
                     [](Renderer& r, TextureId t) {
                         // The region is given as u and v of one corner, then of the opposite one.
                         // With u running from 1 to 0, the quad's left edge shows the picture's
                         // right edge, so green moves to the top left.
                         DrawImage(r, t, kQuad, 0, {1, 0, 0, 1});
                     },
                     {{kTopRight, kRed}, {kTopLeft, kGreen}}},
        TexturedCase{"RegionOfTheTexture",
                     [](Renderer& r, TextureId t) {
                         // u from 0.5 to 1 and v from 0 to 0.5 select the top right quarter of the
                         // picture, since v grows downwards. Green at two opposite corners shows
                         // that this quarter is stretched over the whole quad.
                         DrawImage(r, t, kQuad, 0, {0.5f, 0, 1, 0.5f});
                     },
                     {{kTopLeft, kGreen}, {kBottomRight, kGreen}}},
        TexturedCase{"TintMultipliesTheColour",
                     [](Renderer& r, TextureId t) {
                         // Channels are multiplied one by one: white becomes (1, 0.5, 0), red
                         // keeps its full red channel, and blue times 0 becomes black.
                         DrawImage(r, t, kQuad, 0, {}, {1, 0.5f, 0, 1});
                     },
                     {{kBottomRight, {1, 0.5f, 0, 1}}, {kTopLeft, kRed}, {kBottomLeft, kBlack}}},
        TexturedCase{"TintAlphaFadesThePicture",
                     [](Renderer& r, TextureId t) {
                         // White at half alpha over the black background gives 0.5 in each colour
                         // channel, and the frame itself stays opaque.
                         DrawImage(r, t, kQuad, 0, {}, {1, 1, 1, 0.5f});
                     },
                     {{kBottomRight, {0.5f, 0.5f, 0.5f, 1}}}},
        TexturedCase{"AnyFourCorners",
                     [](Renderer& r, TextureId t) {
                         // Upside down: the picture's bottom corners given at the top.
                         DrawImage(r, t, Quad{{20, 60}, {60, 60}, {60, 20}, {20, 20}});
                     },
                     {{kBottomLeft, kRed}, {kTopRight, kWhite}}}),
    [](const auto& info) { return info.param.name; });

TEST(TexturedQuadTest, TransparentTexelsLeaveTheBackground) {
    const Image frame = DrawFrame([](Renderer& r) {
        FillRect(r, {0, 0, 100, 100}, kBlue);
        // The texels are full red with alpha 0, so red would show up if the colour were copied
        // without regard to alpha.
        DrawImage(r, r.CreateTexture(Image(4, 4, {255, 0, 0, 0})), kQuad);
    });
    EXPECT_TRUE(Near(ScreenPixel(frame, 40, 40), ToRgba8(kBlue)));
}

TEST(ClipTest, CutsDrawingToTheRectangleAndNestsByIntersection) {
    const Image frame = DrawFrame([](Renderer& r) {
        r.PushClip({0, 0, 50, 100});
        // This clip spans x 25 to 75 and the outer one ends at x 50, so what remains is x 25 to 50
        // and y 10 to 40, a width of 25 and a height of 30.
        r.PushClip({25, 10, 50, 30});
        EXPECT_EQ(r.Clip(), (Rect{25, 10, 25, 30}));
        FillRect(r, {0, 0, 100, 100}, kRed);
        r.PopClip();
        // Popping must bring back the outer clip, not remove clipping altogether: the strip
        // reaches x 50 and no further, so (10, 70) is green and (60, 70) stays black.
        FillRect(r, {0, 60, 100, 40}, kGreen);
        r.PopClip();
        EXPECT_EQ(r.Clip(), std::nullopt);
        FillRect(r, {0, 95, 100, 5}, kBlue);
    });
    EXPECT_TRUE(Near(ScreenPixel(frame, 30, 20), ToRgba8(kRed)));
    EXPECT_TRUE(Near(ScreenPixel(frame, 25, 10), ToRgba8(kRed))) << "bottom-left corner";
    EXPECT_TRUE(Near(ScreenPixel(frame, 49, 39), ToRgba8(kRed))) << "top-right corner";
    // One pixel beyond each edge: the clip covers columns 25 to 49 and rows 10 to 39, so 24, 50, 9
    // and 40 are the nearest ones outside.
    const std::pair<int, int> outsideInner[] = {{24, 20}, {50, 20}, {30, 9}, {30, 40}};
    for (const auto& [x, y] : outsideInner) {
        EXPECT_TRUE(Near(ScreenPixel(frame, x, y), ToRgba8(kBlack))) << x << ", " << y;
    }
    EXPECT_TRUE(Near(ScreenPixel(frame, 10, 70), ToRgba8(kGreen))) << "outer clip again";
    EXPECT_TRUE(Near(ScreenPixel(frame, 60, 70), ToRgba8(kBlack)));
    EXPECT_TRUE(Near(ScreenPixel(frame, 90, 97), ToRgba8(kBlue))) << "no clip at all";
}

TEST(ClipTest, ClipsThatDoNotMeetLetNothingThrough) {
    const Image frame = DrawFrame([](Renderer& r) {
        r.PushClip({0, 0, 40, 100});
        // The larger left edge is 60 and the smaller right edge is 40, which gives a negative
        // width. That must count as an empty clip and not as no clip; the samples lie in the first
        // clip, between the two and in the second.
        r.PushClip({60, 0, 40, 100});
        FillRect(r, {0, 0, 100, 100}, kRed);
        r.PopClip();
        r.PopClip();
    });
    for (const int x : {10, 50, 90}) {
        EXPECT_TRUE(Near(ScreenPixel(frame, x, 50), ToRgba8(kBlack))) << x;
    }
}

TEST(SdlTextureTest, KnowsItsSizeUntilDestroyed) {
    const auto renderer = SdlRenderer::Offscreen(32, 32);
    ASSERT_TRUE(renderer);
    const TextureId texture = renderer->CreateTexture(Image(12, 7));
    EXPECT_EQ(renderer->TextureSize(texture), (Vec2{12, 7}));
    renderer->DestroyTexture(texture);
    EXPECT_EQ(renderer->TextureSize(texture), (Vec2{}));

    LogCapture log;
    renderer->BeginFrame(kBlack);
    // The red tint would give itself away if the quad were drawn as a plain colour in place of the
    // missing texture. The stale id must draw nothing and leave a message in the log.
    DrawImage(*renderer, texture, {0, 0, 32, 32}, 0, {}, kRed);
    renderer->EndFrame();
    EXPECT_TRUE(log.Contains("no texture"));
    EXPECT_TRUE(Near(ScreenPixel(renderer->ReadPixels(), 16, 16), ToRgba8(kBlack)));
}

TEST(SdlRendererTest, OffscreenOutputHasTheSizeAskedFor) {
    const auto renderer = SdlRenderer::Offscreen(48, 30);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->OutputSize(), (Vec2{48, 30}));
    renderer->BeginFrame(kGreen);
    renderer->EndFrame();
    const Image frame = renderer->ReadPixels();
    EXPECT_EQ(frame.Width(), 48);
    EXPECT_EQ(frame.Height(), 30);
    // The last column and row, so the clear is known to reach the far corner of the frame.
    EXPECT_TRUE(Near(frame.At(47, 29), ToRgba8(kGreen)));
}

TEST(SdlRendererTest, ImpossibleOffscreenSizeIsRefused) {
    LogCapture log;
    // A refused size yields an empty result and a log message, so callers have to check what they
    // get before using it.
    EXPECT_FALSE(SdlRenderer::Offscreen(-1, 10));
    EXPECT_TRUE(log.Contains("render:"));
}

// The window's frame must still be readable after it has been presented.
TEST(SdlRendererTest, WindowFrameReadsBackAfterPresenting) {
    // SDL's software renderer on the window: the offscreen driver's OpenGL comes from a driver
    // that leaks at exit, which the leak checker would report as ours.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Hints are read when the renderer and the window surface are created, so they have to be set
    // before both.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // The software renderer draws into the window surface, which SDL may itself present through a
    // 3D driver; 0 turns that off too.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("render test", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The inner block lets the renderer go out of scope before the window it draws to is
        // destroyed.
        const auto renderer = SdlRenderer::ForWindow(window);
        ASSERT_TRUE(renderer);
        // Two frames with different backgrounds show that the read returns the latest one: (40,
        // 40) has to be black, not the blue of the first frame.
        for (const Colour background : {kBlue, kBlack}) {
            renderer->BeginFrame(background);
            EXPECT_EQ(renderer->OutputSize(), (Vec2{64, 48}));
            FillRect(*renderer, {0, 0, 10, 10}, kRed);
            renderer->EndFrame();
        }
        const Image frame = renderer->ReadPixels();
        ASSERT_EQ(frame.Width(), 64);
        ASSERT_EQ(frame.Height(), 48);
        EXPECT_TRUE(Near(ScreenPixel(frame, 5, 5), ToRgba8(kRed)));
        EXPECT_TRUE(Near(ScreenPixel(frame, 40, 40), ToRgba8(kBlack)));
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine::render
