/*
 * Checks what the runner does around the commands: echoing lines, stopping at a failure, dumping
 * the app's state as JSON, refusing a script with syntax errors, and running script files. The
 * fixture's Run feeds a script to RunText with a fake app and two streams, one for progress and
 * one for errors. Tests then compare the result, the streams and the app's log. The streams are
 * not emptied between runs, so exact comparisons are made after the first run of a test.
 */
#include "src/automation/Runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "engine/core/tests/TempFolder.h"
#include "src/automation/tests/FakeTarget.h"

namespace tovik::automation {
namespace {

using ::testing::ElementsAre;

class RunnerTest : public ::testing::Test {
protected:
    RunnerTest() {
        app_.objects["Main/Play"] = {{100, 200}};
        app_.menu = "Main";
        app_.stack = {"Main"};
        // Each entry holds a path, an optional text, a position and whether it takes taps. The
        // menu itself has no text, and the dump leaves the "text" key out for it.
        app_.visible = {{"Main", std::nullopt, {540, 960}, false},
                        {"Main/Play", "Play", {100, 200}, true}};
    }

    RunResult Run(const std::string& script) { return RunText(script, app_, out_, err_); }

    // The JSON below the first line of the error stream.
    nlohmann::json ErrorDump() const {
        const std::string text = err_.str();
        return nlohmann::json::parse(text.substr(text.find('\n') + 1));
    }

    testing::FakeTarget app_;
    std::ostringstream out_, err_;
};

TEST_F(RunnerTest, APassingScriptEchoesEachCommand) {
    ASSERT_TRUE(Run("# start\ntap Main/Play\n\nexpect menu Main\nwait 0.25\n").passed);
    EXPECT_EQ(out_.str(),
              "line 2: tap Main/Play ok\n"
              "line 4: expect menu Main ok\n"
              "line 5: wait 0.25 ok\n"
              "passed: 3 commands\n");
    EXPECT_EQ(err_.str(), "");
}

TEST_F(RunnerTest, AFailureStopsTheScriptAndReportsTheLineAndTheState) {
    // Five more than the dump keeps. Of Sound0 to Sound24 the last 20 remain, so the first one
    // listed is Sound5. They are recorded before any frame runs, which gives them the time 0.
    for (int i = 0; i < 25; ++i) {
        app_.Play("Sound" + std::to_string(i));
        app_.Send("Event" + std::to_string(i), {{"index", std::to_string(i)}});
    }
    const RunResult result =
        Run("wait 0.5\nexpect menu Settings  # after the tap\ntap Main/Play\n");

    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.failure.line, 2);
    // The reported text stops before the comment that followed it in the script.
    EXPECT_EQ(result.failure.text, "expect menu Settings");
    EXPECT_EQ(result.failure.why, "the menu is 'Main'");
    EXPECT_EQ(app_.frames, 4) << "line 3 never ran";
    EXPECT_EQ(out_.str(), "line 1: wait 0.5 ok\n");

    const std::string err = err_.str();
    EXPECT_EQ(err.substr(0, err.find('\n')), "line 2: expect menu Settings: the menu is 'Main'");
    const nlohmann::json dump = ErrorDump();
    EXPECT_EQ(dump["scene"], "Game");
    EXPECT_EQ(dump["menu"], "Main");
    EXPECT_EQ(dump["stack"], nlohmann::json::array({"Main"}));
    EXPECT_EQ(dump["objects"],
              nlohmann::json::parse(R"([{"path": "Main", "at": [540, 960], "taps": false},
                  {"path": "Main/Play", "text": "Play", "at": [100, 200], "taps": true}])"));
    EXPECT_EQ(dump["gameTime"], 0.5);
    EXPECT_EQ(dump["unscaledTime"], 0.5);
    ASSERT_EQ(dump["sounds"].size(), 20u) << "the last 20";
    EXPECT_EQ(dump["sounds"][0], nlohmann::json({{"name", "Sound5"}, {"time", 0.0}}));
    EXPECT_EQ(dump["sounds"][19]["name"], "Sound24");
    ASSERT_EQ(dump["events"].size(), 20u);
    EXPECT_EQ(
        dump["events"][0],
        nlohmann::json({{"name", "Event5"}, {"parameters", {{"index", "5"}}}, {"time", 0.0}}));
    EXPECT_EQ(dump["events"][19]["name"], "Event24");
}

TEST_F(RunnerTest, DumpPrintsTheStateBelowItsLine) {
    // Stopping the game clock makes the two times in the dump differ, so a mix-up between them
    // would show.
    app_.timeScale = 0;
    ASSERT_TRUE(Run("wait-real 0.125\ndump\n").passed);
    const std::string out = out_.str();
    const std::string echo = "line 1: wait-real 0.125 ok\nline 2: dump ok\n";
    ASSERT_EQ(out.substr(0, echo.size()), echo);
    // The JSON lies between the echoed lines and the closing "passed" line, which is searched from
    // the end in case the dump contains that word.
    const std::string json = out.substr(echo.size(), out.rfind("passed") - echo.size());
    const nlohmann::json dump = nlohmann::json::parse(json);
    EXPECT_EQ(dump["gameTime"], 0.0);
    EXPECT_EQ(dump["unscaledTime"], 0.125);
    EXPECT_EQ(dump["sounds"], nlohmann::json::array());
}

TEST_F(RunnerTest, AScreenshotNeedsARunThatDrawsPixels) {
    const RunResult result = Run("screenshot shot.png");
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.failure.why.find("draws no pixels"), std::string::npos) << result.failure.why;
    // This one fails for a different reason: the line is incomplete, whatever the app can draw.
    EXPECT_FALSE(Run("screenshot").passed) << "the file is required";
}

TEST_F(RunnerTest, TypingNeedsTextAndARunWithAKeyboard) {
    EXPECT_FALSE(Run("type").passed) << "the text is required";
    const RunResult result = Run("type Ana Sofia");
    EXPECT_FALSE(result.passed);
    // Unquoted words are joined into one text, so the message names "Ana Sofia" and not just the
    // first word.
    EXPECT_NE(result.failure.why.find("\"Ana Sofia\""), std::string::npos) << result.failure.why;
}

TEST_F(RunnerTest, ASyntaxErrorAnywhereStopsTheScriptBeforeItStarts) {
    // The first line is valid, yet its tap is not carried out. The result carries the first error,
    // while the error stream lists both.
    const RunResult result = Run("tap Main/Play\nwait soon\ntap\n");
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.failure.line, 2);
    EXPECT_TRUE(app_.calls.empty());
    EXPECT_EQ(err_.str(),
              "line 2: wait soon: expected a number of seconds, got 'soon'\n"
              "line 3: tap: expected an object path, got nothing\n");
    EXPECT_EQ(out_.str(), "");
}

TEST_F(RunnerTest, AScriptFileRunsLikeItsText) {
    engine::testing::TempFolder folder;
    const auto script = folder.Write("play.tovik", "tap Main/Play\nexpect scene Game\n");
    EXPECT_TRUE(RunFile(script, app_, out_, err_));
    // Compared before the other scripts run, as they share this app and could add to its log.
    EXPECT_THAT(app_.calls, ElementsAre("down 100,200", "up 100,200", "frame"));

    // An empty script passes, but a missing file fails with a message of its own.
    EXPECT_TRUE(RunFile(folder.Write("empty.tovik", ""), app_, out_, err_));
    EXPECT_FALSE(RunFile(folder.Write("bad.tovik", "expect scene Menus\n"), app_, out_, err_));
    EXPECT_FALSE(RunFile(folder.Path("missing.tovik"), app_, out_, err_));
    // Searched for rather than compared whole, because the failed bad.tovik run has already
    // written to this stream.
    EXPECT_NE(err_.str().find("the script \"" + folder.Path("missing.tovik").string() +
                              "\" does not exist"),
              std::string::npos)
        << err_.str();
}

}  // namespace
}  // namespace tovik::automation
