/*
 * Checks the standard conditions, both their verdict and the text they give when they do not hold.
 * The table tests hand a prepared FakeTarget and a list of cases to ExpectConditions, which parses
 * each condition and asks it directly, without running a frame. The last test goes through RunText
 * instead, because it needs a mark and passing time between its checks.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "src/automation/Language.h"
#include "src/automation/Runner.h"
#include "src/automation/tests/FakeTarget.h"

namespace tovik::automation {
namespace {

// A game paused over the main menu, after a few sounds and events.
testing::FakeTarget PausedGame() {
    // No frame is stepped here, so all sounds and events carry time 0. The expected texts below
    // depend on these counts: Click twice, Whoosh once, Scored twice with different parameters.
    testing::FakeTarget app;
    app.scene = "Game";
    app.menu = "Pause";
    app.stack = {"Main", "Pause"};
    app.objects["Root/Button"] = {{1, 1}};
    app.objects["Root/Hidden"] = {{1, 1}, false};
    app.Play("Click");
    app.Send("Scored", {{"level", "3"}, {"score", "0.5"}, {"name", "Ann"}});
    app.Play("Whoosh");
    app.Play("Click");
    app.Send("Scored", {{"level", "2"}});
    return app;
}

// An app with no menu open: `menu` and `stack` keep their empty defaults, which "menu none" and
// "stack empty" are meant to match.
testing::FakeTarget Idle() {
    testing::FakeTarget app;
    app.scene = "Menus";
    return app;
}

struct Case {
    const char* condition;
    bool holds;
    // What is seen, when it does not hold.
    const char* why = "";
};

// Takes the app by value, so a test can pass a temporary and its own app is left unchanged. One
// session serves all cases of a list.
void ExpectConditions(testing::FakeTarget app, std::initializer_list<Case> cases) {
    Session session(app);
    for (const Case& c : cases) {
        std::istringstream text(c.condition);
        std::vector<std::string> words;
        // Splits at white space only. Quotes get no special treatment here, so a case cannot hold
        // an argument with a space in it.
        for (std::string word; text >> word;) {
            words.push_back(word);
        }
        auto parsed = StandardLanguage().conditions.Parse(words, StandardLanguage());
        // A failed ASSERT returns from this helper alone: the remaining cases of the list are
        // skipped, but the calling test goes on.
        ASSERT_TRUE(parsed.Ok()) << c.condition << ": " << parsed.Why();
        std::string why;
        EXPECT_EQ(parsed.Take()->Holds(session, why), c.holds) << c.condition;
        // The text is compared only for a condition that does not hold, so a case expected to hold
        // needs no `why`.
        if (!c.holds) {
            EXPECT_EQ(why, c.why) << c.condition;
        }
    }
}

// The stack must match as a whole and in order: with Main,Pause open, both "Pause,Main" and the
// shorter "Main" are refused. A failure names what is there instead of what was wanted.
TEST(ConditionsTest, SceneMenuAndStack) {
    ExpectConditions(PausedGame(), {
                                       {"scene Game", true},
                                       {"scene Menus", false, "the scene is 'Game'"},
                                       {"menu Pause", true},
                                       {"menu Main", false, "the menu is 'Pause'"},
                                       {"menu none", false, "the menu is 'Pause'"},
                                       {"stack Main,Pause", true},
                                       {"stack Pause,Main", false, "the stack is 'Main,Pause'"},
                                       {"stack Main", false, "the stack is 'Main,Pause'"},
                                       {"stack empty", false, "the stack is 'Main,Pause'"},
                                   });
    ExpectConditions(Idle(), {
                                 {"menu none", true},
                                 {"menu Pause", false, "no menu is open"},
                                 {"stack empty", true},
                                 {"stack Main", false, "the stack is empty"},
                             });
}

// A missing object and one that is switched off count alike. "inactive" therefore holds for
// Root/Nothing, which does not exist, and "active" gives both the same reason.
TEST(ConditionsTest, ActiveAndInactiveObjects) {
    ExpectConditions(PausedGame(),
                     {
                         {"active Root/Button", true},
                         {"active Root/Hidden", false, "'Root/Hidden' is missing or not active"},
                         {"active Root/Nothing", false, "'Root/Nothing' is missing or not active"},
                         {"inactive Root/Hidden", true},
                         {"inactive Root/Nothing", true},
                         {"inactive Root/Button", false, "'Root/Button' is active"},
                     });
}

// "count 0" and "no-sound" both ask for silence, while a plain "sound" needs one or more. The
// cases with 1 and 2 plays also pin the singular and plural of "time".
TEST(ConditionsTest, SoundsPlayedAtLeastOnceOrExactlySoOften) {
    ExpectConditions(
        PausedGame(),
        {
            {"sound Click", true},
            {"sound Click count 2", true},
            {"sound Click count 1", false,
             "'Click' played 2 times since the start, wanted exactly 1 time"},
            {"sound Whoosh count 3", false,
             "'Whoosh' played 1 time since the start, wanted exactly 3 times"},
            {"sound Pop", false, "'Pop' played 0 times since the start, wanted at least once"},
            {"sound Pop count 0", true},
            {"no-sound Pop", true},
            {"no-sound Click", false, "'Click' played 2 times since the start, wanted none"},
        });
}

// Values that read as numbers match within a small tolerance: 3.0 equals 3, and 0.5000001 passes
// for 0.5 while 0.50001 does not. Other text must match exactly, so "ann" is not "Ann". When
// parameters were asked for and the count is wrong, the message also lists events of the same name
// that did not match.
TEST(ConditionsTest, EventsWithParametersComparedAsTextOrAsNumbers) {
    ExpectConditions(
        PausedGame(),
        {
            {"event Scored", true},
            {"event Scored count 2", true},
            {"event Scored level=3", true},
            {"event Scored level=3 score=0.5 name=Ann", true},
            {"event Scored level=3.0", true},
            {"event Scored score=0.5000001", true},
            {"event Scored score=.5", true},
            {"event Scored score=0.50001", false,
             "'Scored' with score=0.50001 sent 0 times since the start, wanted at least once; "
             "other 'Scored' events: {level=3, score=0.5, name=Ann}, {level=2}"},
            {"event Scored name=ann", false,
             "'Scored' with name=ann sent 0 times since the start, wanted at least once; other "
             "'Scored' events: {level=3, score=0.5, name=Ann}, {level=2}"},
            {"event Scored level=2 count 1", true},
            {"event Scored count 1", false,
             "'Scored' sent 2 times since the start, wanted exactly 1 time"},
            {"event Opened", false, "'Opened' sent 0 times since the start, wanted at least once"},
            {"no-event Opened", true},
            {"no-event Scored level=9", true},
            {"no-event Scored level=2", false,
             "'Scored' with level=2 sent 1 time since the start, wanted none; other 'Scored' "
             "events: {level=3, score=0.5, name=Ann}"},
        });
}

// Five events miss, but the message keeps the last three, oldest first, so levels 1 and 2 are
// absent.
TEST(ConditionsTest, OnlyTheLatestNearMissesAreShown) {
    testing::FakeTarget app;
    for (const char* level : {"1", "2", "3", "4", "5"}) {
        app.Send("Scored", {{"level", level}});
    }
    ExpectConditions(app, {{"event Scored level=9", false,
                            "'Scored' with level=9 sent 0 times since the start, wanted at least "
                            "once; other 'Scored' events: {level=3}, {level=4}, {level=5}"}});
}

TEST(ConditionsTest, AfterAMarkOnlyLaterSoundsAndEventsCount) {
    testing::FakeTarget app = PausedGame();
    // The change acts on this very object through the reference. A copy of `app` would carry a
    // change that still plays into the original.
    app.At(0.25, [&app] {
        app.Play("Click");
        app.Send("Opened");
    });
    std::ostringstream out, err;
    const RunResult result = RunText(
        "expect sound Click count 2\n"
        "mark\n"
        "expect no-sound Click\n"
        "expect no-event Scored\n"
        "wait-real 0.5\n"
        "expect sound Click count 1\n"
        "expect event Opened count 1\n"
        "expect sound Click count 3\n",
        app, out, err);
    EXPECT_EQ(result.failure.Message(),
              "line 8: expect sound Click count 3: 'Click' played 1 time since the mark, wanted "
              "exactly 3 times");
}

}  // namespace
}  // namespace tovik::automation
