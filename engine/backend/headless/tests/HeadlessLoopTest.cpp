/*
 * Checks on the engine's own clock that seconds become whole fixed frames, and that a conditional
 * run stops early or at its limit.
 */
#include "engine/backend/headless/HeadlessLoop.h"

#include <gtest/gtest.h>

namespace engine::headless {
namespace {

TEST(HeadlessLoopTest, RunsWholeFramesOfAFixedLength) {
    Engine engine;
    HeadlessLoop loop(engine);
    loop.StepSeconds(0.5);
    EXPECT_EQ(engine.Clock().FrameCount(), 30u);
    EXPECT_NEAR(engine.Clock().UnscaledTime(), 0.5, 1e-6);
}

TEST(HeadlessLoopTest, RunUntilStopsAtTheConditionOrGivesUpAfterTheLimit) {
    Engine engine;
    HeadlessLoop loop(engine, 0.1f);
    EXPECT_TRUE(loop.RunUntil([&] { return engine.Clock().FrameCount() == 3; }, 10));
    EXPECT_EQ(engine.Clock().FrameCount(), 3u);
    EXPECT_FALSE(loop.RunUntil([] { return false; }, 1));
    // The limit counts from the call: 3 frames already run plus 1 / 0.1 = 10 more.
    EXPECT_EQ(engine.Clock().FrameCount(), 13u);
}

}  // namespace
}  // namespace engine::headless
