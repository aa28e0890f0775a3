/*
 * Checks the script lines that read the app: values kept by 'let', the conditions of 'expect',
 * typing, and repeat blocks. Most tests hand a table of scripts to ExpectOutcomes, which runs each
 * against a new copy of the same letter round and compares the outcome with the wanted line and
 * reason. Tests that need to look at the calls, the field or the output afterwards build their own
 * app and call RunText directly. The failure texts are compared word for word, so a change of
 * wording in the runner shows up here.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "src/automation/Runner.h"
#include "src/automation/tests/FakeTarget.h"

namespace tovik::automation {
namespace {

// A round of a letter game in Spanish: the panel asks for B, two balloons are up, the name field
// holds the child's name, music plays and a subtitle is shown.
testing::FakeTarget LetterRound() {
    // The values below are quoted in the expected failure texts of many cases, so changing one
    // here means changing those cases too. The label paths hold texts but are not registered as
    // objects, so a script taps the balloon and reads its label.
    testing::FakeTarget app;
    app.objects["Hud/Letter"] = {{900, 500}};
    app.objects["Balloons/Balloon_B"] = {{100, 300}};
    app.objects["Balloons/Balloon_C"] = {{200, 300}};
    app.texts["Hud/Letter"] = "B";
    app.texts["Hud/Hash"] = "#1";
    app.texts["Balloons/Balloon_B/Label"] = "B";
    app.texts["Balloons/Balloon_C/Label"] = "C";
    app.field = "Ana";
    app.childName = "Ana";
    app.language = "Spanish";
    // In order: playing, the name of the music, its volume, and whether it is fading. The cases on
    // music see this as "plays 'MUSIC_MENU' at volume 0.5, steady".
    app.music = MusicState{true, "MUSIC_MENU", 0.5, false};
    app.subtitle = "Hola";
    app.profiles["Ana"] = {{"language", "34"}, {"name", "Ana"}};
    app.Play("VO_HELLO", "Spanish");
    app.canRestart = true;
    return app;
}

struct Case {
    // A case that gives just a script is expected to pass, as the defaults below stand for
    // success.
    const char* script;
    // 0 when the script passes; else the line that fails and why.
    int failedLine = 0;
    const char* why = "";
};

// Runs every case on its own app and streams, so a tap or a restart in one script cannot affect
// the next. The line and the reason are compared when a failure is wanted; for a script that
// should pass, the error stream is printed if it does not.
void ExpectOutcomes(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        testing::FakeTarget app = LetterRound();
        std::ostringstream out, err;
        const RunResult result = RunText(c.script, app, out, err);
        EXPECT_EQ(result.passed, c.failedLine == 0) << c.script << "\n" << err.str();
        if (c.failedLine != 0) {
            EXPECT_EQ(result.failure.line, c.failedLine) << c.script;
            EXPECT_EQ(result.failure.why, c.why) << c.script;
        }
    }
}

TEST(ReadingTheAppTest, ValuesTakenFromTheAppFillLaterLines) {
    // A name after '$' ends where a character cannot belong to it, so $B/Label is the value of B
    // followed by /Label, and ${L} marks the end explicitly. 'child' yields the path of the child
    // that shows the text, which is why $B can be tapped. Setting L a second time replaces its
    // value: the third line of that script then wants 'C'. An unknown name fails when its line
    // runs, whereas a lone '$' is kept, so $L$ becomes B$.
    ExpectOutcomes({
        {"let L = text Hud/Letter\ntap Balloons/Balloon_$L\nexpect text Hud/Letter ${L}"},
        {"let L = text Hud/Nothing", 1, "no text at Hud/Nothing"},
        {"tap Balloons/Balloon_$X", 1, "no value is called 'X' (a 'let' line sets one)"},
        {"let B = child Balloons C\ntap $B\nexpect text $B/Label C"},
        {"let B = child Balloons D", 1, "nothing under Balloons shows 'D'"},
        {"let N = child-name\nexpect profile $N language 34"},
        {"let S = last-sound\nexpect sound $S language Spanish"},
        {"let L = text Hud/Letter\nlet L = text Balloons/Balloon_C/Label\nexpect text Hud/Letter "
         "$L",
         3, "the text of 'Hud/Letter' is 'B', wanted equal to 'C'"},
        // A '$' that names nothing stands for itself.
        {"expect text Hud/Letter $", 1, "the text of 'Hud/Letter' is 'B', wanted equal to '$'"},
        {"let L = text Hud/Letter\nexpect text Hud/Letter $L$", 2,
         "the text of 'Hud/Letter' is 'B', wanted equal to 'B$'"},
    });
}

TEST(ReadingTheAppTest, TextsAreComparedWholeOrByWhatTheyContain) {
    // Without a keyword the text is compared whole, as with 'equals'. A missing object is a
    // failure and not an empty text, while 'subtitle none' means an empty subtitle. Quotes keep a
    // '#' from starting a comment and a space from splitting the text.
    ExpectOutcomes({
        {"expect text Hud/Letter B\nexpect text Hud/Letter equals \"B\"\n"
         "expect text Hud/Letter contains B"},
        {"expect text Hud/Letter equals C", 1,
         "the text of 'Hud/Letter' is 'B', wanted equal to 'C'"},
        {"expect text Hud/Letter contains \"B C\"", 1,
         "the text of 'Hud/Letter' is 'B', wanted containing 'B C'"},
        {"expect text Hud/Hash \"#1\"  # quoted, so not a comment"},
        {"expect text Hud/Gone B", 1, "no text at Hud/Gone"},
        {"expect not text Hud/Letter \"\"\nexpect not scene Menus"},
        {"expect not scene Game", 1, "the scene is 'Game'"},
        {"expect language Spanish"},
        {"expect language English", 1,
         "the language of the texts is 'Spanish', wanted equal to 'English'"},
        {"expect subtitle Hola\nexpect subtitle contains ol"},
        {"expect subtitle none", 1, "the subtitle is 'Hola', wanted equal to ''"},
    });
}

TEST(ReadingTheAppTest, SoundsByLanguageAndTheMusicChannel) {
    // The sound was played once, in Spanish, so the same name passes 'no-sound' for English. A
    // failed music check reports the whole state of the channel, whichever part of it did not
    // match.
    ExpectOutcomes({
        {"expect sound VO_HELLO language Spanish count 1\nexpect no-sound VO_HELLO language "
         "English"},
        {"expect sound VO_HELLO language English", 1,
         "'VO_HELLO' in English played 0 times since the start, wanted at least once; it played "
         "in Spanish"},
        {"expect music playing\nexpect music playing MUSIC_MENU\nexpect music volume 0.5\n"
         "expect music steady"},
        {"expect music playing MUSIC_GAME", 1,
         "the music plays 'MUSIC_MENU' at volume 0.5, steady"},
        {"expect music fading", 1, "the music plays 'MUSIC_MENU' at volume 0.5, steady"},
        {"expect music stopped", 1, "the music plays 'MUSIC_MENU' at volume 0.5, steady"},
        {"expect music volume 0", 1, "the music plays 'MUSIC_MENU' at volume 0.5, steady"},
    });
}

TEST(ReadingTheAppTest, SavedProfilesTypingAndTheAppAsAWhole) {
    ExpectOutcomes({
        {"expect profile Ana language 34"},
        {"expect profile Ana language 10", 1, "the saved profile of 'Ana' has language '34'"},
        {"expect profile Bea language 34", 1, "no saved profile of Bea"},
        {"expect profile Ana colour red", 1, "no field colour"},
        {"seed 7\ntoday 2024-02-29\nrestart"},
    });

    testing::FakeTarget app = LetterRound();
    std::ostringstream out, err;
    // 'clear' empties the field of "Ana" before the typing starts. Backspace removes whole
    // characters: three take away a, í and f and leave "Bea  So". Removing bytes would leave the
    // f, because í takes two bytes in UTF-8.
    ASSERT_TRUE(RunText("clear\ntype \"Bea  Sofía\"\nkey Backspace 3\nkey Enter\nseed 7\n"
                        "today 2024-02-29\nrestart",
                        app, out, err)
                    .passed)
        << err.str();
    EXPECT_EQ(*app.field, "Bea  So") << "a quoted word keeps its spaces; backspaces delete";
    EXPECT_NE(std::find(app.calls.begin(), app.calls.end(), "enter Bea  So"), app.calls.end());
    // The three commands reach the app back to back, with no frame logged between them. The date
    // arrives as numbers, so 02 is logged as 2.
    const std::vector<std::string> last(app.calls.end() - 3, app.calls.end());
    EXPECT_EQ(last, (std::vector<std::string>{"seed 7", "today 2024-2-29", "restart"}));

    // A default target has neither a focused field nor permission to restart, the two things
    // LetterRound sets up for the script above.
    testing::FakeTarget plain;
    EXPECT_EQ(RunText("clear", plain, out, err).failure.why, "no field has the keyboard");
    EXPECT_EQ(RunText("restart", plain, out, err).failure.why,
              "this run cannot restart the app: restart needs a headless run");
}

TEST(ReadingTheAppTest, ARepeatedBlockRunsUntilItsConditionHoldsWithinItsSeconds) {
    // The condition is tested after each pass: four waits of 0.25 s use up 1 s, so the second case
    // fails after 4 passes, on its 'until' line. A command that fails inside the block ends the
    // script on its own line instead. A pass without a frame is an error, because nothing could
    // change and the loop would go on with its clock standing still.
    ExpectOutcomes({
        {"repeat\n  wait 0.25\nuntil scene Game within 5"},
        {"repeat\n  wait 0.25\nuntil scene Nowhere within 1", 3,
         "still not so after 4 passes in 1 s: the scene is 'Game'"},
        {"repeat\n  tap Missing\nuntil scene Game within 1", 2, "no object at Missing"},
        {"repeat\n  expect scene Game\nuntil scene Menus within 1", 3,
         "a pass ran no frame, so the app cannot change: the scene is 'Game'"},
        {"let S = text Hud/Letter\nrepeat\n  wait 0.125\nuntil text Hud/Letter $S within 1"},
        {"repeat\n  repeat\n    wait 0.125\n  until scene Game within 1\nuntil scene Game within "
         "1"},
    });

    // The letter changes while the block runs: each pass reads it again.
    testing::FakeTarget app = LetterRound();
    // A pass takes 0.375 s: one frame of 0.125 s for the tap and 0.25 s of waiting. The letter is
    // read at 0, 0.375 and 0.75 s, giving B, B and C. The scene changes at 1 s, inside the third
    // pass, which ends at 1.125 s, printed as 1.12.
    app.At(0.5, [&app] { app.texts["Hud/Letter"] = "C"; });
    app.At(1.0, [&app] { app.scene = "Menus"; });
    std::ostringstream out, err;
    const RunResult result = RunText(
        "repeat\n"
        "    let L = text Hud/Letter\n"
        "    tap Balloons/Balloon_$L\n"
        "    wait 0.25\n"
        "until scene Menus within 10\n",
        app, out, err);
    ASSERT_TRUE(result.passed) << err.str();
    EXPECT_EQ(std::count(app.calls.begin(), app.calls.end(), "down 100,300"), 2);
    EXPECT_EQ(std::count(app.calls.begin(), app.calls.end(), "down 200,300"), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("line 2: let L = text Hud/Letter ok (L = 'C')"), std::string::npos);
    EXPECT_NE(text.find("line 5: until scene Menus within 10 ok (after 3 passes, 1.12 s)"),
              std::string::npos)
        << text;
    // Three passes of three lines make 9, and the 'until' line adds one; the 'repeat' line is not
    // counted.
    EXPECT_NE(text.find("passed: 10 commands"), std::string::npos) << "each line each time";
}

TEST(ReadingTheAppTest, BlocksMustBeClosedAndOpened) {
    testing::FakeTarget app;
    std::ostringstream out, err;
    const RunResult result =
        RunText("repeat 3\n  wait 1\nrepeat\nuntil scene Game\nuntil scene Game within 1\nrepeat\n",
                app, out, err);
    EXPECT_FALSE(result.passed);
    EXPECT_TRUE(app.calls.empty());
    EXPECT_EQ(err.str(),
              "line 1: repeat 3: 'repeat' stands alone: its 'until' line says how long\n"
              "line 4: until scene Game: expected CONDITION within SECONDS, got no 'within'\n"
              "line 6: repeat: no 'until' line ends this repeat\n");
}

}  // namespace
}  // namespace tovik::automation
