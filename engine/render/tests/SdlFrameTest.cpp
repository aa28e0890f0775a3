// What the SDL renderer does with a frame between its drawing calls and SDL: batching, the
// rectangle fill, and skipping what cannot show. Pixels must be exactly those SDL would draw
// for the same triangles one call at a time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/DrawImage.h"
#include "engine/render/Mesh.h"
#include "engine/render/RectShapes.h"
#include "engine/render/tests/RenderTestSupport.h"

namespace engine::render {
namespace {

using testing::DrawFrame;

// The same triangles with every corner a vertex of its own: no two triangles share an edge,
// so nothing recognises rectangles in them, and SDL rasterises each triangle as it is.
void DrawLoose(Renderer& renderer, const Mesh& mesh) {
    Mesh loose;
    for (const std::uint32_t index : mesh.indices) {
        // The index is taken before the vertex is added, so the size is the position the vertex is
        // about to get. A rectangle's six indices over four shared corners become 0 to 5 over six
        // vertices.
        loose.indices.push_back(static_cast<std::uint32_t>(loose.vertices.size()));
        loose.vertices.push_back(mesh.vertices[index]);
    }
    loose.Draw(renderer);
}

Mesh Rectangle(Rect rect, Colour colour) {
    Mesh mesh;
    // The corners run counter-clockwise from the bottom right, y up. The two triangles share the
    // vertices of their common edge, which is what lets the renderer recognise a rectangle.
    mesh.AddConvex(std::vector<Vec2>{{rect.Right(), rect.y},
                                     {rect.Right(), rect.Top()},
                                     {rect.x, rect.Top()},
                                     {rect.x, rect.y}},
                   colour);
    return mesh;
}

bool SamePixels(const Image& a, const Image& b) {
    // The sizes are compared first because std::equal is given no end for the second range and
    // would read past a smaller image. No tolerance is allowed, unlike in Near.
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin(),
                      [](Rgba8 x, Rgba8 y) {
                          return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
                      });
}

TEST(SdlFrameTest, AnOpaqueRectangleCoversExactlyThePixelsOfItsTwoTriangles) {
    // Covers whole and fractional edges, rectangles hanging off the left, bottom, right and top of
    // the 100 by 100 frame, and slivers. The one from 33.9 to 34.2 contains no pixel centre across
    // its width, while 0.2 to 0.7 contains the one at 0.5. Edges at 5.5 fall exactly on a centre,
    // where a fill rule has to decide.
    const Rect rects[] = {
        {10, 20, 30, 40},          {10.3f, 20.7f, 30.4f, 40.45f}, {-12.6f, -3.2f, 50.1f, 20.9f},
        {80.5f, 90.25f, 40, 30},   {0.2f, 0.2f, 0.5f, 0.5f},      {33.9f, 10.1f, 0.3f, 60},
        {5.5f, 5.5f, 89.01f, 1.2f}};
    for (const Rect rect : rects) {
        for (const bool clipped : {false, true}) {
            const Mesh mesh = Rectangle(rect, {0.2f, 0.6f, 0.9f, 1});
            // Every call makes a fresh frame on a renderer of its own, so the two ways of drawing
            // share nothing but the mesh and the clip.
            const auto draw = [&](const std::function<void(Renderer&)>& how) {
                return DrawFrame([&](Renderer& r) {
                    if (clipped) {
                        // The clip has fractional edges too, so its rounding must agree between
                        // the filled rectangle and the triangles.
                        r.PushClip({15.5f, 25.2f, 50, 40});
                    }
                    how(r);
                    if (clipped) {
                        r.PopClip();
                    }
                });
            };
            const Image filled = draw([&](Renderer& r) { mesh.Draw(r); });
            const Image triangles = draw([&](Renderer& r) { DrawLoose(r, mesh); });
            EXPECT_TRUE(SamePixels(filled, triangles))
                << rect.x << ", " << rect.y << " " << rect.width << "x" << rect.height
                << (clipped ? " clipped" : "");
        }
    }
}

TEST(SdlFrameTest, ConsecutiveDrawsOnOneTextureAreOneCallAndTheirOrderHolds) {
    const auto renderer = SdlRenderer::Offscreen(100, 100);
    ASSERT_TRUE(renderer);
    // White, so that the tint alone decides the colour on screen.
    const TextureId picture = renderer->CreateTexture(Image(4, 4, {255, 255, 255, 255}));
    renderer->BeginFrame(testing::kBlack);
    FillRect(*renderer, {0, 0, 50, 50}, testing::kRed);
    FillRect(*renderer, {10, 10, 50, 50}, testing::kGreen);
    DrawImage(*renderer, picture, Rect{20, 20, 10, 10}, 0, {}, testing::kBlue);
    DrawImage(*renderer, picture, Rect{40, 40, 10, 10}, 0, {}, testing::kBlue);
    // Untextured like the first two fills, but it cannot join their batch: the pictures lie
    // between them, and it has to blend over the second one.
    FillRect(*renderer, {45, 45, 10, 10}, {1, 1, 1, 0.5f});
    // Alpha 0 here, and a rectangle starting at x = 200 on a screen 100 wide below: neither can
    // change a pixel, so neither may cost a call.
    FillRect(*renderer, {0, 90, 10, 10}, {1, 1, 1, 0});
    FillRect(*renderer, {200, 0, 10, 10}, testing::kRed);
    renderer->EndFrame();
    EXPECT_EQ(renderer->DrawCalls(), 3)
        << "opaque colour, the picture twice, translucent colour; nothing for the invisible";
    const Image frame = renderer->ReadPixels();
    EXPECT_TRUE(testing::Near(testing::ScreenPixel(frame, 5, 5), ToRgba8(testing::kRed)));
    EXPECT_TRUE(testing::Near(testing::ScreenPixel(frame, 15, 15), ToRgba8(testing::kGreen)));
    EXPECT_TRUE(testing::Near(testing::ScreenPixel(frame, 25, 25), ToRgba8(testing::kBlue)));
    // Lies in the second picture and under the half-transparent white: red and green become 0.5 *
    // 255, about 128, while blue stays at 255.
    EXPECT_TRUE(testing::Near(testing::ScreenPixel(frame, 47, 47), {128, 128, 255, 255}));
}

TEST(SdlFrameTest, ATextureDestroyedWhileAFrameIsDrawnShowsWhereItWasDrawn) {
    const auto renderer = SdlRenderer::Offscreen(100, 100);
    ASSERT_TRUE(renderer);
    const TextureId picture = renderer->CreateTexture(Image(4, 4, {255, 255, 255, 255}));
    renderer->BeginFrame(testing::kBlack);
    DrawImage(*renderer, picture, Rect{20, 20, 10, 10}, 0, {}, testing::kGreen);
    // The picture's triangles may still be waiting in a batch at this point, so they must reach
    // SDL before the texture goes away. The untextured fill that follows checks that drawing
    // carries on normally.
    renderer->DestroyTexture(picture);
    FillRect(*renderer, {60, 60, 10, 10}, testing::kRed);
    renderer->EndFrame();
    const Image frame = renderer->ReadPixels();
    EXPECT_TRUE(testing::Near(testing::ScreenPixel(frame, 25, 25), ToRgba8(testing::kGreen)));
    EXPECT_TRUE(testing::Near(testing::ScreenPixel(frame, 65, 65), ToRgba8(testing::kRed)));
}

TEST(SdlFrameTest, AnUpdatedAreaOfATextureShowsItsNewPixels) {
    const auto renderer = SdlRenderer::Offscreen(100, 100);
    ASSERT_TRUE(renderer);
    const TextureId page = renderer->CreateTexture(Image(8, 8));
    // Fills columns 4 to 7 over the full height and leaves columns 0 to 3 as they were.
    renderer->UpdateTexture(page, 4, 0, Image(4, 8, {0, 255, 0, 255}));
    renderer->UpdateTexture(page, 6, 6, Image(4, 4, {255, 0, 0, 255}));  // does not fit
    renderer->BeginFrame(testing::kBlack);
    // Each texel covers 10 by 10 pixels, so screen x = 20 shows column 2, outside the updated
    // area, and x = 60 shows column 6, inside it.
    DrawImage(*renderer, page, Rect{0, 0, 80, 80});
    renderer->EndFrame();
    const Image frame = renderer->ReadPixels();
    EXPECT_TRUE(testing::Near(testing::ScreenPixel(frame, 20, 40), ToRgba8(testing::kBlack)));
    EXPECT_TRUE(testing::Near(testing::ScreenPixel(frame, 60, 40), ToRgba8(testing::kGreen)));
    EXPECT_TRUE(testing::Near(testing::ScreenPixel(frame, 70, 70), ToRgba8(testing::kGreen)));
}

}  // namespace
}  // namespace engine::render
