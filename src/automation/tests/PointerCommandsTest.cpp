/*
 * Runs short tap, back and drag scripts against a fake app and compares the log of calls it
 * received. Each test adjusts app_, calls Run and reads app_.calls, where presses, moves, releases
 * and frames stand in the order they came. That order is the point of the checks, because it shows
 * which input the app has already received when a frame runs. The log and both streams keep
 * growing when one test runs several scripts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "src/automation/Runner.h"
#include "src/automation/tests/FakeTarget.h"

namespace tovik::automation {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class PointerCommandsTest : public ::testing::Test {
protected:
    PointerCommandsTest() {
        app_.objects["Main/Play"] = {{100, 200}};
        // The false makes this object exist without being active, which fails differently from
        // Main/Quit, a path that is not registered here.
        app_.objects["Main/Locked"] = {{10, 20}, false};
        app_.objects["Main/Bin"] = {{140, 160}};
    }

    RunResult Run(const std::string& script) { return RunText(script, app_, out_, err_); }

    testing::FakeTarget app_;
    std::ostringstream out_, err_;
};

TEST_F(PointerCommandsTest, ATapPressesAndReleasesAtTheCentreBeforeOneFrame) {
    ASSERT_TRUE(Run("tap Main/Play").passed) << err_.str();
    EXPECT_THAT(app_.calls, ElementsAre("down 100,200", "up 100,200", "frame"));
}

TEST_F(PointerCommandsTest, BackPressesTheKeyBeforeOneFrame) {
    ASSERT_TRUE(Run("back").passed) << err_.str();
    EXPECT_THAT(app_.calls, ElementsAre("back", "frame"));
}

TEST_F(PointerCommandsTest, ADragMovesOncePerFrameAlongItsSecondsAndReleasesAtTheEnd) {
    // One second at 0.25 s a frame gives four moves, each a quarter of the offset: 40/4 = 10 and
    // -20/4 = -5, so the first move goes to 110,195. The press gets a frame of its own before
    // that.
    app_.frameSeconds = 0.25;
    ASSERT_TRUE(Run("drag Main/Play 40 -20 1").passed) << err_.str();
    EXPECT_THAT(app_.calls, ElementsAre("down 100,200", "frame", "move 110,195", "frame",
                                        "move 120,190", "frame", "move 130,185", "frame",
                                        "move 140,180", "frame", "up 140,180", "frame"));
}

// The end is the other object's centre where it stands when the drag begins.
TEST_F(PointerCommandsTest, ADragToAnObjectEndsAtItsCentre) {
    app_.frameSeconds = 0.5;
    ASSERT_TRUE(Run("drag Main/Play to Main/Bin 1").passed) << err_.str();
    EXPECT_THAT(app_.calls, ElementsAre("down 100,200", "frame", "move 120,180", "frame",
                                        "move 140,160", "frame", "up 140,160", "frame"));
}

TEST_F(PointerCommandsTest, ADragLastsAboutItsSecondsAndAZeroSecondDragJumps) {
    // The moves follow elapsed time over total time: 30 * 0.125/0.3 = 12.5 for the first. A drag
    // of zero seconds still makes one move, straight to the end, with a frame on either side.
    const struct {
        const char* script;
        std::vector<std::string> calls;
    } cases[] = {
        // 0.3 s by default at 0.125 s a frame: the third move overshoots the time, so it ends.
        {"drag Main/Play 30 0",
         {"down 100,200", "frame", "move 112.5,200", "frame", "move 125,200", "frame",
          "move 130,200", "frame", "up 130,200", "frame"}},
        {"drag Main/Play 0 50 0",
         {"down 100,200", "frame", "move 100,250", "frame", "up 100,250", "frame"}},
    };
    for (const auto& c : cases) {
        // The fixture's app serves both cases, so without this the second would also see the calls
        // of the first.
        app_.calls.clear();
        ASSERT_TRUE(Run(c.script).passed) << c.script << ": " << err_.str();
        EXPECT_THAT(app_.calls, ElementsAreArray(c.calls)) << c.script;
    }
}

TEST_F(PointerCommandsTest, AnObjectThatCannotBeTouchedFailsWithoutAnyInput) {
    const struct {
        const char* script;
        const char* why;
    } cases[] = {
        {"tap Main/Quit", "no object at Main/Quit"},
        {"tap Main/Locked", "Main/Locked is not active"},
        {"drag Main/Quit 10 10", "no object at Main/Quit"},
        {"drag Main/Locked 10 10", "Main/Locked is not active"},
        {"drag Main/Play to Main/Quit", "no object at Main/Quit"},
        {"drag Main/Play to Main/Locked", "Main/Locked is not active"},
    };
    for (const auto& c : cases) {
        const RunResult result = Run(c.script);
        EXPECT_FALSE(result.passed) << c.script;
        EXPECT_EQ(result.failure.why, c.why);
    }
    // Checked after the six cases together. The last two start on a usable object, so both ends of
    // a drag must be looked up before the pointer goes down.
    EXPECT_TRUE(app_.calls.empty());
}

TEST_F(PointerCommandsTest, ADragWhoseClockStandsStillLetsGoOfThePointer) {
    // With no time passing the drag cannot advance. It gives up after 600 still frames, and the
    // release must come last, at the point of the press, or the app would be left with the pointer
    // held down.
    app_.frameSeconds = 0;
    const RunResult result = Run("drag Main/Play 10 0");
    EXPECT_EQ(result.failure.why, "the unscaled clock stood still for 600 frames in a row");
    EXPECT_EQ(app_.calls.back(), "up 100,200");
}

}  // namespace
}  // namespace tovik::automation
