/*
 * Runs SdlLoop over the offscreen window with draw functions that count, record or paint, and
 * checks how it steps, times, waits, quits and takes screenshots. Within a frame the queue is
 * pumped first, the engine steps next and drawing comes last. A quit therefore stops the loop
 * before a frame when queued in advance, and lets the current frame finish when pushed while
 * drawing.
 */
#include "engine/backend/sdl/SdlLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/backend/sdl/tests/OffscreenWindowTest.h"
#include "engine/core/tests/TempFolder.h"
#include "engine/render/RectShapes.h"

namespace engine::sdl {
namespace {

constexpr Colour kRed{1, 0, 0, 1};

class SdlLoopTest : public testing::OffscreenWindowTest {
protected:
    static void PushQuit() {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        Push(quit);
    }

    int draws_ = 0;
    // Captures the fixture, so a loop given this must not outlive the test.
    SdlLoop::DrawFunction countDraws_ = [this](render::Renderer&) { ++draws_; };
};

TEST_F(SdlLoopTest, EachFrameStepsTheEngineAndDraws) {
    SdlLoop loop(engine_, *window_, *pump_, countDraws_);
    EXPECT_EQ(loop.RunFrames(5), 5);
    EXPECT_EQ(engine_.Clock().FrameCount(), 5u);
    EXPECT_EQ(draws_, 5);
}

TEST_F(SdlLoopTest, FramesLastTheMeasuredTimeButNoLongerThanTheLimit) {
    // Four frames need five readings, one to start from and one for each frame; at() throws if the
    // loop reads more. The differences are 0.02, 4.98, 0.01 and -1.01, of which the second is cut
    // to 0.1 and the last raised to 0.
    const std::vector<double> clock = {10.0, 10.02, 15.0, 15.01, 14.0};
    std::size_t reading = 0;
    std::vector<float> frameTimes;
    SdlLoop loop(
        engine_, *window_, *pump_,
        [&](render::Renderer&) { frameTimes.push_back(engine_.Clock().UnscaledDeltaTime()); },
        {.maxFrameTime = 0.1f, .clock = [&] { return clock.at(reading++); }});
    loop.RunFrames(4);
    ASSERT_EQ(frameTimes.size(), 4u);
    EXPECT_NEAR(frameTimes[0], 0.02f, 1e-5f);
    EXPECT_FLOAT_EQ(frameTimes[1], 0.1f) << "a stall is held to the limit";
    EXPECT_NEAR(frameTimes[2], 0.01f, 1e-5f);
    EXPECT_FLOAT_EQ(frameTimes[3], 0.0f) << "a clock stepping back never runs time backwards";
}

TEST(SdlLoopWaitTest, AStillScreenWaitsForTheIdleWaitAndAChangingOneForTheRestOfItsFrame) {
    LoopSettings settings;
    settings.shortestFrame = 0.016;
    settings.idleWait = 0.09;
    const struct {
        bool shown;
        double now;
        double wait;
    } cases[] = {
        {true, 10.004, 0.012},   // drawn quickly: the rest of its 60 Hz frame
        {true, 10.030, 0.0},     // drawn slowly: on at once
        {false, 10.004, 0.086},  // nothing changed: until the idle wait is up, or an event
        {false, 10.100, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(WaitAfterFrame(c.shown, 10.0, c.now, settings), c.wait, 1e-9)
            << (c.shown ? "shown" : "unchanged") << " at " << c.now;
    }
}

// The third frame runs to its end even though quit was queued while it drew; the fourth does not
// start.
TEST_F(SdlLoopTest, QuittingEndsTheLoopBeforeTheNextFrame) {
    SdlLoop loop(engine_, *window_, *pump_, [&](render::Renderer&) {
        if (++draws_ == 3) {
            PushQuit();
        }
    });
    loop.Run();
    EXPECT_EQ(engine_.Clock().FrameCount(), 3u);
    EXPECT_EQ(loop.RunFrames(2), 0) << "quit stays asked for";
}

TEST_F(SdlLoopTest, ScreenshotShowsTheLastFrameDrawn) {
    const engine::testing::TempFolder folder;
    const std::filesystem::path path = folder.Path("sdl-loop-screenshot.png");
    SdlLoop loop(engine_, *window_, *pump_, [&](render::Renderer& renderer) {
        ++draws_;
        // Only the last frame has the rectangle.
        if (draws_ == 3) {
            // Screen space counts y up, so this fills the bottom-left corner.
            render::FillRect(renderer, {0, 0, 10, 10}, kRed);
        }
    });
    ASSERT_TRUE(loop.ScreenshotAfter(3, path).Saved());
    EXPECT_EQ(draws_, 3);

    const render::ImageLoadResult loaded = render::LoadPng(path);
    ASSERT_TRUE(loaded.image) << loaded.error;
    const render::Image& image = *loaded.image;
    ASSERT_EQ(image.Width(), kWidth);
    ASSERT_EQ(image.Height(), kHeight);
    // Image rows run from the top down: screen y = 5 is row 48 - 1 - 5 = 42.
    const auto screenPixel = [&](int x, int y) { return image.At(x, image.Height() - 1 - y); };
    EXPECT_EQ(screenPixel(5, 5), (render::Rgba8{255, 0, 0, 255})) << "bottom-left";
    EXPECT_EQ(screenPixel(5, kHeight - 5), (render::Rgba8{0, 0, 0, 255})) << "top-left";
    EXPECT_EQ(screenPixel(kWidth - 5, 5), (render::Rgba8{0, 0, 0, 255})) << "bottom-right";
}

// The quit is already queued when the loop starts, so it ends with no frame drawn and nothing to
// save.
TEST_F(SdlLoopTest, NoScreenshotWithoutAFrame) {
    SdlLoop loop(engine_, *window_, *pump_, countDraws_);
    PushQuit();
    const engine::testing::TempFolder folder;
    const auto saved = loop.ScreenshotAfter(3, folder.Path("never-written.png"));
    EXPECT_FALSE(saved.Saved());
    EXPECT_FALSE(std::filesystem::exists(folder.Path("never-written.png")));
    EXPECT_EQ(draws_, 0);
}

}  // namespace
}  // namespace engine::sdl
