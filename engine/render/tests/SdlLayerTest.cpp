/*
 * Checks that drawing a list of calls as a layer gives exactly the pixels of drawing the same
 * calls one by one. Two offscreen renderers get the same backdrop, one through DrawLayer and one
 * through DrawTriangles, then the same triangle on top, and their pixels are compared. Both live
 * as long as the Screens that holds them, so what a layer keeps from one frame is there to be
 * reused, or wrongly reused, in the next. Counts of draw calls tell a copied layer from a redrawn
 * one.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "engine/render/DrawImage.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/RectShapes.h"
#include "engine/render/tests/RenderTestSupport.h"

namespace engine::render {
namespace {

using testing::kBlue;
using testing::kGreen;
using testing::kRed;

constexpr int kSize = 64;

// What a backdrop draws: an opaque fill of everything, a translucent patch, a picture.
std::vector<DrawCall> Backdrop(Colour patch, TextureId picture) {
    // Recording the backdrop turns it into plain data that either renderer can replay. The list is
    // returned by value and outlives the recorder.
    RecordingRenderer recorder({kSize, kSize});
    recorder.BeginFrame({});
    FillRect(recorder, {0, 0, kSize, kSize}, kBlue);
    // The patch is as translucent as the colour passed in: kRed makes it opaque, an alpha of 0.5
    // does not. Its fractional edges make rounding differences visible.
    FillRect(recorder, {5.5f, 7.25f, 30, 20}, patch);
    DrawImage(recorder, picture, Rect{20, 30, 24, 16}, 30);
    return recorder.Calls();
}

Image Checks() {
    Image image(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Opaque yellow alternates with half-transparent black, so a blending mistake changes
            // the result as well as a misplaced texel.
            image.At(x, y) = (x + y) % 2 == 0 ? Rgba8{255, 255, 0, 255} : Rgba8{0, 0, 0, 128};
        }
    }
    return image;
}

// Members are initialised in the order they are declared, so the renderers must stay above the
// pictures created from them. Each renderer hands out its own ids, hence one picture for each.
struct Screens {
    std::unique_ptr<SdlRenderer> layered = SdlRenderer::Offscreen(kSize, kSize);
    std::unique_ptr<SdlRenderer> plain = SdlRenderer::Offscreen(kSize, kSize);
    TextureId layeredPicture = layered->CreateTexture(Checks());
    TextureId plainPicture = plain->CreateTexture(Checks());

    // One frame each: the backdrop as a layer, and drawn as it comes, with a translucent
    // triangle over it.
    void Frame(Colour patch) {
        Frame([&](TextureId picture) { return Backdrop(patch, picture); });
    }

    void Frame(const std::function<std::vector<DrawCall>(TextureId picture)>& backdrop) {
        // The address of this object identifies the layer. It is the same in every frame, which
        // lets a later frame find what an earlier one kept.
        Draw(*layered, [&] { layered->DrawLayer(this, backdrop(layeredPicture)); });
        Draw(*plain, [&] {
            for (const DrawCall& call : backdrop(plainPicture)) {
                plain->DrawTriangles(call.vertices, call.indices, call.texture);
            }
        });
    }

    static void Draw(SdlRenderer& renderer, const std::function<void()>& backdrop) {
        renderer.BeginFrame(testing::kBlack);
        backdrop();
        // Half-transparent, so its pixels depend on what lies below and would also reveal blending
        // left in a wrong state by the layer.
        const std::array<Vertex, 3> over{{{{10, 10}, {1, 1, 1, 0.5f}, {}},
                                          {{60, 20}, {1, 1, 1, 0.5f}, {}},
                                          {{30, 55}, {1, 1, 1, 0.5f}, {}}}};
        const std::array<std::uint32_t, 3> indices{0, 1, 2};
        renderer.DrawTriangles(over, indices);
        renderer.EndFrame();
    }

    void ExpectSamePixels() {
        const Image expected = plain->ReadPixels();
        const Image actual = layered->ReadPixels();
        ASSERT_EQ(actual.Width(), expected.Width());
        int differing = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Counts every differing pixel but describes just the first three, so a wholly
                // wrong frame does not flood the output.
                if (actual.At(x, y) != expected.At(x, y) && ++differing < 4) {
                    ADD_FAILURE() << "at " << x << ", " << y << ": "
                                  << ::testing::PrintToString(actual.At(x, y)) << " for "
                                  << ::testing::PrintToString(expected.At(x, y));
                }
            }
        }
        EXPECT_EQ(differing, 0);
    }
};

TEST(SdlLayerTest, DrawsTheSamePixelsAsDrawingTheCallsDrawnOnceAndCopied) {
    Screens screens;
    screens.Frame(kRed);
    // Has to be read before the next frame, since the count covers one frame at a time.
    const int firstCalls = screens.layered->DrawCalls();
    screens.ExpectSamePixels();
    screens.Frame(kRed);
    screens.ExpectSamePixels();
    // The copy and the triangle over it.
    EXPECT_EQ(screens.layered->DrawCalls(), 2);
    EXPECT_GT(firstCalls, screens.layered->DrawCalls());
}

TEST(SdlLayerTest, RedrawsWhenItsCallsChange) {
    Screens screens;
    screens.Frame(kRed);
    // The layer's identity is unchanged while its calls are not, so a match on identity alone
    // would show the red patch again.
    screens.Frame({0, 1, 0, 0.5f});
    screens.ExpectSamePixels();
    screens.Frame(kGreen);
    screens.ExpectSamePixels();
}

TEST(SdlLayerTest, RedrawsWhenATextureItDrawsIsUpdated) {
    Screens screens;
    screens.Frame(kRed);
    const Image red(2, 2, Rgba8{255, 0, 0, 255});
    // The recorded calls stay equal, with the same texture id, so comparing calls cannot reveal
    // this change. The plain renderer gets the same update to remain a valid reference.
    screens.layered->UpdateTexture(screens.layeredPicture, 1, 1, red);
    screens.plain->UpdateTexture(screens.plainPicture, 1, 1, red);
    screens.Frame(kRed);
    screens.ExpectSamePixels();
}

TEST(SdlLayerTest, WithoutAnOpaqueFillOfTheWholeOutputFirstIsDrawnAsItComes) {
    Screens screens;
    const auto withoutTheFill = [](TextureId picture) {
        std::vector<DrawCall> calls = Backdrop(kRed, picture);
        // The full-screen blue fill was recorded first. Without it the result depends on what is
        // already on the screen, so a kept copy could not stand in for the calls.
        calls.erase(calls.begin());
        return calls;
    };
    // The second frame is the one where a layer wrongly kept from the first would be used.
    for (int frame = 0; frame < 2; ++frame) {
        screens.Frame(withoutTheFill);
        screens.ExpectSamePixels();
    }
    EXPECT_EQ(screens.layered->DrawCalls(), screens.plain->DrawCalls());
}

TEST(SdlLayerTest, UnderAClipIsDrawnAsItComes) {
    Screens screens;
    // DrawFrame makes a renderer of its own, to which the pictures in screens do not belong, so
    // the backdrop uses no texture.
    const std::vector<DrawCall> backdrop = Backdrop(kRed, kNoTexture);
    const Image clipped = testing::DrawFrame(
        [&](Renderer& renderer) {
            renderer.PushClip({8, 8, 30, 30});
            renderer.DrawLayer(&screens, backdrop);
            renderer.PopClip();
        },
        kSize, kSize);
    // The clip spans 8 to 38. A copy of the whole layer would turn this pixel blue, but it must
    // keep the black background.
    EXPECT_EQ(testing::ScreenPixel(clipped, 4, 4), (Rgba8{0, 0, 0, 255}));
    // Inside the clip, above the patch that ends at y = 27.25 and left of the turned picture, so
    // the blue fill shows.
    EXPECT_EQ(testing::ScreenPixel(clipped, 12, 30), (Rgba8{0, 0, 255, 255}));
}

}  // namespace
}  // namespace engine::render
