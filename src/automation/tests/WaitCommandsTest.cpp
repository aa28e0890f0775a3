/*
 * Checks how long 'wait', 'wait-real' and 'wait-until' run, mostly by counting frames of 0.125 s
 * on a fake app. Changing timeScale slows or stops the game clock, and frameSeconds = 0 stops the
 * unscaled clock too, so the tests can tell which clock a command follows. Changes during a wait
 * are scheduled with At before the script starts, since Run returns when the script is over.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "src/automation/Runner.h"
#include "src/automation/tests/FakeTarget.h"

namespace tovik::automation {
namespace {

class WaitCommandsTest : public ::testing::Test {
protected:
    RunResult Run(const std::string& script) { return RunText(script, app_, out_, err_); }

    testing::FakeTarget app_;
    std::ostringstream out_, err_;
};

TEST_F(WaitCommandsTest, WaitCountsGameClockAndWaitRealUnscaledTime) {
    // A wait ends with the first frame that reaches its time, so 0.1 s takes 1 frame and 0.3 s
    // takes 3, or 0.375 s. Half speed doubles the frames of 'wait' from 8 to 16 and leaves
    // 'wait-real' at 8.
    const struct {
        const char* script;
        double timeScale;
        int frames;
    } cases[] = {
        {"wait 1", 1, 8},        {"wait 1", 0.5, 16},   {"wait 0", 1, 0},        {"wait 0.1", 1, 1},
        {"wait-real 1", 0.5, 8}, {"wait-real 1", 0, 8}, {"wait-real 0.3", 1, 3},
    };
    for (const auto& c : cases) {
        testing::FakeTarget app;
        app.timeScale = c.timeScale;
        EXPECT_TRUE(RunText(c.script, app, out_, err_).passed) << c.script << ": " << err_.str();
        EXPECT_EQ(app.frames, c.frames) << c.script << " at time scale " << c.timeScale;
    }
}

TEST_F(WaitCommandsTest, WaitingOnAPausedGameFailsAfterSixHundredStillFrames) {
    app_.At(0.5, [this] { app_.timeScale = 0; });
    const RunResult result = Run("wait 2");
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.failure.why,
              "the game clock stood still for 600 frames in a row (is it paused?) after 0.5 of 2 "
              "s");
    // Four frames reach 0.5 s, then the pause begins and the 600 still frames are counted.
    EXPECT_EQ(app_.frames, 4 + 600);
}

TEST_F(WaitCommandsTest, APauseShorterThanTheLimitOnlyDelaysTheWait) {
    app_.timeScale = 0;
    // The pause ends one frame short of the limit. At has to follow the unscaled clock for this,
    // as the game clock stands at 0 until the change.
    app_.At(599 * app_.frameSeconds, [this] { app_.timeScale = 1; });
    EXPECT_TRUE(Run("wait 1").passed) << err_.str();
    EXPECT_EQ(app_.frames, 599 + 8);
}

TEST_F(WaitCommandsTest, WaitUntilRunsFramesUntilTheConditionHolds) {
    app_.menu = "Main";
    app_.At(0.5, [this] { app_.menu = "Settings"; });
    ASSERT_TRUE(Run("wait-until menu Settings").passed) << err_.str();
    EXPECT_EQ(app_.frames, 4);
    EXPECT_EQ(out_.str(), "line 1: wait-until menu Settings ok (after 0.5 s)\npassed: 1 command\n");

    // The condition is tested before the first frame, so a limit of 0 can pass without running
    // one.
    ASSERT_TRUE(Run("wait-until menu Settings within 0").passed) << "it already holds";
    EXPECT_EQ(app_.frames, 4);
}

TEST_F(WaitCommandsTest, WaitUntilFailsOnceItsUnscaledSecondsHavePassed) {
    app_.menu = "Main";
    // The limit still runs out with the game paused: 2 s make 16 frames, and the default of 10 s
    // makes 80.
    app_.timeScale = 0;
    const struct {
        const char* script;
        int frames;
        const char* why;
    } cases[] = {
        {"wait-until menu Settings within 2", 16, "still not so after 2 s: the menu is 'Main'"},
        {"wait-until menu Settings", 80, "still not so after 10 s: the menu is 'Main'"},
        {"wait-until menu Settings within 0", 0, "still not so after 0 s: the menu is 'Main'"},
    };
    for (const auto& c : cases) {
        // The frame counter carries on from case to case, so each is measured from its own start.
        const int before = app_.frames;
        const RunResult result = Run(c.script);
        EXPECT_FALSE(result.passed) << c.script;
        EXPECT_EQ(result.failure.why, c.why);
        EXPECT_EQ(app_.frames - before, c.frames) << c.script;
    }
}

TEST_F(WaitCommandsTest, AStillUnscaledClockStopsWaitUntilAndWaitReal) {
    // With neither clock moving, a limit in seconds would not be reached; the count of still
    // frames is what ends both commands.
    app_.frameSeconds = 0;
    app_.menu = "Main";
    EXPECT_EQ(Run("wait-until menu Settings").failure.why,
              "the unscaled clock stood still for 600 frames in a row: the menu is 'Main'");
    EXPECT_EQ(app_.frames, 600);
    EXPECT_EQ(Run("wait-real 1").failure.why,
              "the unscaled clock stood still for 600 frames in a row after 0 of 1 s");
}

}  // namespace
}  // namespace tovik::automation
