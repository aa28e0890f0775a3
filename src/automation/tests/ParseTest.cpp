/*
 * Pins what Parse makes of a script text without running anything. Good lines end up in
 * `script.lines` with their number and cleaned text, bad ones in `errors` with a number, the line
 * and a reason. The first test goes through the messages for single bad lines, and the others
 * cover quotes, comments, white space and how several errors in one script are gathered.
 */
#include "src/automation/Script.h"

#include <gtest/gtest.h>

#include <string>

namespace tovik::automation {
namespace {

// The expected texts are complete messages. Adding or renaming a standard command changes the list
// of known names in both the "jump" and the "$COMMAND" case, and new conditions or values change
// the "colour" cases. These lists are in alphabetical order.
TEST(ParseTest, ASyntaxErrorNamesTheLineNumberAndTheLineAndSaysWhy) {
    // Several cases sit just outside a limit: 4294967296 is one more than the largest 32-bit seed,
    // 2026-02-30 has the right shape but is no real day, and "inf" is refused although common
    // number parsers accept it. "no-event" takes no count, so there the word "count" is read as a
    // parameter without "=". "not" passes on the message of the condition inside it, as "expect
    // not scene" shows.
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"jump 3",
         "unknown command 'jump' (known: back, clear, drag, dump, expect, key, let, mark, "
         "permission, recognizer, restart, say, screenshot, seed, tap, today, type, wait, "
         "wait-real, wait-until)"},
        {"wait x", "expected a number of seconds, got 'x'"},
        {"wait 3s", "expected a number of seconds, got '3s'"},
        {"wait -1", "expected a number of seconds, got '-1'"},
        {"wait inf", "expected a number of seconds, got 'inf'"},
        {"wait", "expected a number of seconds, got nothing"},
        {"wait-real 1 2", "expected a number of seconds, got '1 2'"},
        {"tap", "expected an object path, got nothing"},
        {"tap Main/Play Main/Quit", "expected an object path, got 'Main/Play Main/Quit'"},
        {"drag Slider 10",
         "expected PATH DX DY [SECONDS] or PATH to TARGET [SECONDS], got 'Slider 10'"},
        {"drag Slider to Box soon", "expected a number of seconds, got 'soon'"},
        {"drag Slider 10 up", "expected numbers of pixels for DX and DY, got '10 up'"},
        {"drag Slider 10 0 soon", "expected a number of seconds, got 'soon'"},
        {"back now", "expected no arguments, got 'now'"},
        {"mark here", "expected no arguments, got 'here'"},
        {"expect", "expected a condition"},
        {"expect colour red",
         "unknown condition 'colour' (known: active, event, inactive, language, menu, music, "
         "no-event, no-sound, not, permission, profile, recognizer, scene, sound, stack, "
         "subtitle, text)"},
        {"wait-until within 3", "expected a condition"},
        {"wait-until menu Main within soon", "expected a number of seconds, got 'soon'"},
        {"wait-until menu Main Pause", "expected a menu name or 'none', got 'Main Pause'"},
        {"expect scene", "expected a scene name, got nothing"},
        {"expect stack Main,,Pause", "a menu name is missing in 'Main,,Pause'"},
        {"expect stack Main,", "a menu name is missing in 'Main,'"},
        {"expect inactive", "expected an object path, got nothing"},
        {"expect sound", "expected a sound name [language L] [count N], got nothing"},
        {"expect sound Click count two", "expected a count (a whole number, 0 or more), got 'two'"},
        {"expect sound Click count -1", "expected a count (a whole number, 0 or more), got '-1'"},
        {"expect no-sound Click count 1",
         "expected a sound name [language L], got 'Click count 1'"},
        {"expect sound Click language",
         "expected a sound name [language L] [count N], got "
         "'Click language'"},
        {"expect event", "expected an event name, got nothing"},
        {"expect event Scored level", "expected KEY=VALUE, got 'level'"},
        {"expect event Scored =3", "expected KEY=VALUE, got '=3'"},
        {"expect no-event Scored count 0", "expected KEY=VALUE, got 'count'"},
        {"let", "expected NAME = VALUE, got nothing"},
        {"let L text Hud/Letter", "expected NAME = VALUE, got 'L text Hud/Letter'"},
        {"let L =", "expected NAME = VALUE, got 'L ='"},
        {"let 1L = text Hud/Letter", "a value's name is letters, digits and '_', not '1L'"},
        {"let L = colour Hud",
         "unknown value 'colour' (known: child, child-name, last-sound, text)"},
        {"let L = text", "expected an object path, got nothing"},
        {"let B = child Balloons", "expected PARENT TEXT, got 'Balloons'"},
        {"let N = child-name Ana", "expected no arguments, got 'Ana'"},
        {"$COMMAND now",
         "unknown command '$COMMAND' (known: back, clear, drag, dump, expect, key, "
         "let, mark, permission, recognizer, restart, say, screenshot, seed, tap, today, type, "
         "wait, wait-real, wait-until)"},
        {"say",
         "expected clip NAME [language L], text TEXT [language L], file PATH or noise SECONDS "
         "[level A], got nothing"},
        {"say clip VO_HELLO language French",
         "expected the language English or Spanish, got 'French'"},
        {"say text hello there", "expected one word (quote a text), got 'hello there'"},
        {"say noise 1 level 2", "expected a level from 0 to 1, got '2'"},
        {"say noise soon", "expected a number of seconds, got 'soon'"},
        {"say file", "expected a WAV file, got nothing"},
        {"recognizer result", "expected one word (quote a text), got nothing"},
        {"recognizer error oops after soon", "expected a number of seconds, got 'soon'"},
        {"recognizer authorization Maybe",
         "expected Authorized, Denied, NotDetermined, Restricted or never, got 'Maybe'"},
        {"recognizer nothing now", "expected no arguments, got 'now'"},
        {"permission perhaps", "expected granted, refused or never, got 'perhaps'"},
        {"permission granted after -1", "expected a number of seconds, got '-1'"},
        {"expect recognizer result a b", "expected one text (quote it) [count N], got 'a b'"},
        {"expect recognizer end-of-speech hello", "expected no arguments, got 'hello'"},
        {"expect recognizer language", "expected a language tag (en-US, es-ES), got nothing"},
        {"expect permission asked count x",
         "expected a count (a whole number, 0 or more), got 'x'"},
        {"expect permission maybe", "expected granted, missing or asked [count N], got 'maybe'"},
        {"key Escape", "expected Enter, or Backspace [TIMES], got 'Escape'"},
        {"key Enter 2", "expected Enter, or Backspace [TIMES], got 'Enter 2'"},
        {"key Backspace all", "expected a count (a whole number, 0 or more), got 'all'"},
        {"clear Name", "expected no arguments, got 'Name'"},
        {"seed", "expected a seed, got nothing"},
        {"seed -1", "expected a seed (a whole number from 0 to 4294967295), got '-1'"},
        {"seed 4294967296",
         "expected a seed (a whole number from 0 to 4294967295), got "
         "'4294967296'"},
        {"today 2026-02-30", "expected a date YYYY-MM-DD, got '2026-02-30'"},
        {"today 26-1-1", "expected a date YYYY-MM-DD, got '26-1-1'"},
        {"restart now", "expected no arguments, got 'now'"},
        {"until scene main within 3", "no 'repeat' line comes before this 'until'"},
        {"expect text", "expected PATH [equals | contains] TEXT, got nothing"},
        {"expect text Hud/Letter", "expected PATH [equals | contains] TEXT, got 'Hud/Letter'"},
        {"expect text Hud/Letter starts A",
         "expected PATH [equals | contains] TEXT, got 'Hud/Letter starts A'"},
        {"expect subtitle", "expected [equals | contains] TEXT, got nothing"},
        {"expect language", "expected a language such as English or Spanish, got nothing"},
        {"expect music loud",
         "expected playing [TRACK], stopped, volume NUMBER, fading or steady, got 'loud'"},
        {"expect music volume high",
         "expected playing [TRACK], stopped, volume NUMBER, fading or steady, got 'volume "
         "high'"},
        {"expect music stopped now",
         "expected playing [TRACK], stopped, volume NUMBER, fading or steady, got 'stopped "
         "now'"},
        {"expect profile Ana language",
         "expected a child's NAME, a FIELD and its VALUE, got 'Ana language'"},
        {"expect not", "expected a condition"},
        {"expect not scene", "expected a scene name, got nothing"},
    };
    // One loop serves all cases, and each script holds exactly one bad line, so a message cannot
    // come from a neighbouring case.
    for (const auto& c : cases) {
        const ParseResult parsed = Parse("tap Main/Play\n\n" + std::string(c.line) + "  # why\n");
        // Checked with ASSERT because the next line reads errors[0]. Exactly one error also proves
        // that the good line in front raised none. A failure here ends the test, so later cases
        // are not tried.
        ASSERT_EQ(parsed.errors.size(), 1u) << c.line;
        // The message has three parts: the number, the line without its comment and outer spaces,
        // and the reason.
        EXPECT_EQ(parsed.errors[0].Message(), "line 3: " + std::string(c.line) + ": " + c.why);
    }
}

// The first line has a "#" and two spaces inside the quotes, which must survive, and a real
// comment behind them, which must go. The second line opens a quote that runs to the end of the
// line.
TEST(ParseTest, AQuoteHoldsSpacesAndHashesUntilItCloses) {
    const ParseResult parsed = Parse("type \"Ana  # Sofía\"  # the name\ntype \"Bea\n");
    ASSERT_EQ(parsed.errors.size(), 1u);
    // The open quote is reported as a fault of its own line and in place of any complaint about
    // the command's arguments.
    EXPECT_EQ(parsed.errors[0].Message(), "line 2: type \"Bea: a quote is not closed");
    // The good line is kept although the other one failed, and the bad one leaves no entry behind.
    ASSERT_EQ(parsed.script.lines.size(), 1u);
    // The stored text still has its quotes: it is the line as written, less the comment, not the
    // unquoted argument.
    EXPECT_EQ(parsed.script.lines[0].text, "type \"Ana  # Sofía\"");
}

TEST(ParseTest, CommentsBlankLinesTabsAndWindowsLineEndsAreNotCommands) {
    // Each line tries something different: a comment alone, an empty line, one of only spaces and
    // a tab, a tab between words, extra spaces around and between words, and a "#" right behind a
    // word. The first four end in \r\n, and the last has no line end at all.
    const ParseResult parsed = Parse(
        "# a comment\r\n"
        "\r\n"
        "   \t  \n"
        "tap\tMain/Play   # the big button\r\n"
        "  wait-until  menu\tSettings  within 2  \n"
        "back#no space needed");
    // The streamed part is evaluated only if the assertion fails, so errors[0] is not touched
    // while the list is empty.
    ASSERT_TRUE(parsed.Ok()) << parsed.errors[0].Message();
    // The loop below reads three entries, so the size has to be certain before it starts.
    ASSERT_EQ(parsed.script.lines.size(), 3u);
    // Numbers begin at 4 because the three lines without a command still count. White space at the
    // ends is trimmed, but the tab and the double spaces between words stay as written.
    const struct {
        int number;
        const char* text;
    } expected[] = {
        {4, "tap\tMain/Play"}, {5, "wait-until  menu\tSettings  within 2"}, {6, "back"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(parsed.script.lines[i].number, expected[i].number);
        EXPECT_EQ(parsed.script.lines[i].text, expected[i].text);
    }
    // An empty script is valid and simply has no lines; it is not reported as an error.
    EXPECT_TRUE(Parse("").Ok());
    EXPECT_TRUE(Parse("").script.lines.empty());
}

TEST(ParseTest, EveryBadLineIsReportedAndNoneBecomesACommand) {
    const ParseResult parsed = Parse("wait x\ntap Main/Play\nfly\nwait 1\n");
    ASSERT_EQ(parsed.errors.size(), 2u);
    // Errors come in the order of the script.
    EXPECT_EQ(parsed.errors[0].line, 1);
    EXPECT_EQ(parsed.errors[1].line, 3);
    // The two good lines, 2 and 4, are kept even though the script as a whole is not Ok. A caller
    // therefore has to ask Ok() and must not judge by whether there are lines.
    EXPECT_EQ(parsed.script.lines.size(), 2u);
    EXPECT_FALSE(parsed.Ok());
}

}  // namespace
}  // namespace tovik::automation
