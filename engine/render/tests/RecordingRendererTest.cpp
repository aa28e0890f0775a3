/*
 * Draws through a RecordingRenderer and inspects what it stored: the calls with their bounds, clip
 * and texture, the clear colour, and the messages it logs for misuse. It keeps the calls of a
 * frame past EndFrame until the next BeginFrame, which is why the tests can look at them after the
 * frame is closed. The drawing helpers used are the ordinary ones, so clipping and index checks
 * are exercised on the way from helper to recording.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/DrawImage.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/RectShapes.h"
#include "engine/render/tests/RenderTestSupport.h"

namespace engine::render {
namespace {

using testing::kBlue;
using testing::kRed;

class RecordingRendererTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so ids, clips and calls start afresh. The
    // size is what ReadPixels has to return.
    RecordingRenderer renderer{{200, 100}};
};

TEST_F(RecordingRendererTest, KeepsEachCallWithItsTextureBoundsAndClip) {
    const TextureId texture = renderer.CreateTexture(Image(4, 4));
    renderer.BeginFrame(kBlue);
    FillRect(renderer, {10, 20, 30, 40}, kRed);
    renderer.PushClip({0, 0, 100, 100});
    DrawImage(renderer, texture, {50, 50, 20, 10}, 90);
    renderer.PopClip();
    renderer.EndFrame();

    // Stops the test on a wrong count, as the lines below index into the calls.
    ASSERT_EQ(renderer.Calls().size(), 2u);
    const auto& rect = renderer.Calls()[0];
    EXPECT_EQ(rect.texture, kNoTexture);
    EXPECT_EQ(rect.bounds, (Rect{10, 20, 30, 40}));
    EXPECT_EQ(rect.clip, std::nullopt);
    EXPECT_EQ(rect.vertices.front().colour, kRed);

    const auto& image = renderer.Calls()[1];
    EXPECT_EQ(image.texture, texture);
    EXPECT_EQ(image.vertices.size(), 4u);
    EXPECT_EQ(image.TriangleCount(), 2u);
    // A turn of 90 degrees makes 20 by 10 into 10 by 20, but sine and cosine in floats are not
    // exact, hence the tolerance here and none for the unturned rectangle.
    EXPECT_NEAR(image.bounds.width, 10, 1e-4) << "turned a quarter, wide becomes tall";
    EXPECT_NEAR(image.bounds.height, 20, 1e-4);
    EXPECT_EQ(image.clip, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(renderer.ClearColour(), kBlue);
}

TEST_F(RecordingRendererTest, EachFrameStartsWithoutTheLastOnesCalls) {
    renderer.BeginFrame(kBlue);
    FillRect(renderer, {0, 0, 1, 1}, kRed);
    FillRect(renderer, {0, 0, 1, 1}, kRed);
    renderer.EndFrame();
    renderer.BeginFrame(kRed);
    FillRect(renderer, {5, 5, 1, 1}, kRed);
    ASSERT_EQ(renderer.Calls().size(), 1u);
    // The x of 5 tells the new rectangle from the two old ones at 0.
    EXPECT_EQ(renderer.Calls()[0].bounds.x, 5);
}

TEST_F(RecordingRendererTest, ReadsBackTheClearColourAtTheOutputSize) {
    renderer.BeginFrame(kBlue);
    FillRect(renderer, {0, 0, 200, 100}, kRed);
    renderer.EndFrame();
    const Image frame = renderer.ReadPixels();
    EXPECT_EQ(frame.Width(), 200);
    EXPECT_EQ(frame.Height(), 100);
    // The red rectangle covers this pixel, yet blue comes back: calls are recorded, not
    // rasterised.
    EXPECT_EQ(frame.At(100, 50), ToRgba8(kBlue));
}

// Index lists that must be refused against three vertices. Two indices are not a multiple of
// three, and in {0, 1, 3} the last index is one past the highest valid one, 2.
struct BadTriangles {
    std::string name;
    std::vector<std::uint32_t> indices;
};

class RejectedTrianglesTest : public RecordingRendererTest,
                              public ::testing::WithParamInterface<BadTriangles> {};

TEST_P(RejectedTrianglesTest, AreLoggedAndNotDrawn) {
    const std::vector<Vertex> vertices(3);
    // Must exist before the draw, or the message would be logged with nothing to capture it.
    LogCapture log;
    renderer.BeginFrame(kBlue);
    renderer.DrawTriangles(vertices, GetParam().indices);
    EXPECT_TRUE(renderer.Calls().empty());
    EXPECT_TRUE(log.Contains("do not make whole triangles"));
}

INSTANTIATE_TEST_SUITE_P(Indices, RejectedTrianglesTest,
                         ::testing::Values(BadTriangles{"PartOfATriangle", {0, 1}},
                                           BadTriangles{"PastTheVertices", {0, 1, 3}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RecordingRendererTest, NothingReachesTheRendererThroughAnEmptyClip) {
    renderer.BeginFrame(kBlue);
    renderer.PushClip({0, 0, 10, 10});
    // Nested clips intersect. The first spans 0 to 10 and the second 20 to 30, so nothing is left,
    // although the rectangle drawn next covers both.
    renderer.PushClip({20, 20, 10, 10});
    FillRect(renderer, {0, 0, 100, 100}, kRed);
    EXPECT_TRUE(renderer.Calls().empty());
}

TEST_F(RecordingRendererTest, UnbalancedClipsAreLoggedAndDropped) {
    LogCapture log;
    renderer.BeginFrame(kBlue);
    renderer.PushClip({0, 0, 10, 10});
    renderer.EndFrame();
    // The clip left over from the previous frame must not carry into this one, where it would
    // silently cut everything drawn.
    renderer.BeginFrame(kBlue);
    EXPECT_TRUE(log.Contains("never popped"));
    EXPECT_EQ(renderer.Clip(), std::nullopt);

    // The leftover clip is already gone, so this pop has nothing to match.
    renderer.PopClip();
    EXPECT_TRUE(log.Contains("never pushed"));
}

TEST_F(RecordingRendererTest, TexturesHaveTheirOwnIdsThatAreNeverReused) {
    const TextureId first = renderer.CreateTexture(Image(3, 2));
    renderer.DestroyTexture(first);
    // The two images differ in size, so a stale id that found the newer texture would answer 5 by
    // 6 instead of zero.
    const TextureId second = renderer.CreateTexture(Image(5, 6));
    EXPECT_NE(first, second);
    EXPECT_NE(second, kNoTexture);
    EXPECT_EQ(renderer.TextureSize(first), (Vec2{}));
    EXPECT_EQ(renderer.TextureSize(second), (Vec2{5, 6}));
}

TEST_F(RecordingRendererTest, AnEmptyImageMakesNoTexture) {
    LogCapture log;
    // One side of zero is enough to make an image empty.
    EXPECT_EQ(renderer.CreateTexture(Image(0, 5)), kNoTexture);
    EXPECT_TRUE(log.Contains("empty image"));
}

}  // namespace
}  // namespace engine::render
