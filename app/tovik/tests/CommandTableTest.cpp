// The programs as a user runs them: each command line, good or bad, in a folder of its own,
// with the first line it prints and its exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/WholeFile.h"
#include "engine/core/tests/TempFolder.h"
#include "src/scenes/AppScenes.h"

namespace tovik {
namespace {

// Both come from the build as macros. Run changes folder before it starts them, so a path relative
// to the build's folder would not be found.
constexpr const char* kTovik = TOVIK_PROGRAM;
constexpr const char* kTovikContent = TOVIK_CONTENT_PROGRAM;

// Says which of the two captured outputs holds the line that a case compares.
enum class Stream { Out, Err };

// One row of the table: what to run and with which changes to the environment, then the line and
// the exit status it must give.
struct CommandCase {
    // In the table this becomes part of the test's name, so it must be unique there and made of
    // letters, digits and underscores.
    const char* name;
    const char* program;
    std::vector<std::string> arguments;
    Stream stream;
    // "@FOLDER@" stands for the case's own folder and "@DATA@" for its data folder, in the
    // arguments as in the expected line.
    std::string firstLine;
    // The program's own exit status, so never negative: Run keeps -1 for a command that did not
    // exit normally.
    int status;
    // Given to env(1) after the defaults: "-u NAME" clears a variable, "NAME=VALUE" sets one.
    std::vector<std::string> environment = {};
};

// Names the case in test output.
void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

// Replaces every occurrence and searches on after the inserted text, so a `to` that contains
// `from` does not loop. `from` must not be empty, as that matches everywhere and the loop would
// not end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Makes one shell word. The shell expands nothing inside single quotes, and a quote in the text
// closes them, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& word) {
    return "'" + Replaced(word, "'", "'\\''") + "'";
}

// A file that cannot be read gives an empty line, just as an empty file does. Without a newline,
// find returns npos and the whole text is taken.
std::string FirstLine(const std::filesystem::path& file) {
    const std::string text = engine::ReadWholeFile(file).bytes.value_or("");
    return text.substr(0, text.find('\n'));
}

// Prepares the folders and files that the cases name, runs a program there through the shell, and
// keeps what it printed in the files `out` and `err`. Each Run overwrites both, so a test that
// runs twice must read the first result before the second run.
class CommandTableTest : public ::testing::TestWithParam<CommandCase> {
protected:
    CommandTableTest() {
        std::filesystem::create_directories(folder_.Path("data"));
        // en.json is made as a folder on purpose: the app and the content builder must each report
        // it as one instead of reading it.
        std::filesystem::create_directories(folder_.Path("content/localization/en.json"));
        // Plain text where a serialized list is expected, so that reading it fails and the app has
        // to carry on without it.
        folder_.Write("corrupt/users.txt", "not the list of children");
        folder_.Write("check.tovik", "expect scene microphone-check\n");
    }

    // The table is built before any case has a folder, so its texts hold markers that are filled
    // in here, for the arguments and the expected line alike. The scene names come from
    // AppSceneList, so a new scene needs no change in the table.
    std::string Placed(const std::string& text) const {
        return Replaced(Replaced(Replaced(text, "@DATA@", folder_.Path("data").string()),
                                 "@FOLDER@", folder_.Root().string()),
                        "@SCENES@", AppSceneList());
    }

    // Runs the case with no display, the dummy sound driver and the case's data folder, from
    // its own folder; the exit status. A runtime folder keeps the display libraries from
    // complaining that there is none.
    int Run(const CommandCase& c) const {
        // The first env sets the defaults and starts a second one, which takes the case's own
        // words and then the program. The later setting wins: the defaults give TOVIK_DATA_DIR the
        // case's data folder, and CorruptListOfChildren then points it at the corrupt one.
        std::string command = "cd " + Quoted(folder_.Root().string()) +
                              " && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER" +
                              " SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=" +
                              Quoted(std::filesystem::temp_directory_path().string()) +
                              " TOVIK_DATA_DIR=" + Quoted(folder_.Path("data").string()) + " env";
        for (const std::string& word : c.environment) {
            command += " " + Quoted(Placed(word));
        }
        command += " " + Quoted(c.program);
        for (const std::string& argument : c.arguments) {
            command += " " + Quoted(Placed(argument));
        }
        command += " >" + Quoted(folder_.Path("out").string()) + " 2>" +
                   Quoted(folder_.Path("err").string());
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit status: on Linux an exit with 2 comes
        // back as 512, and WEXITSTATUS takes the 2 out of it.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string FirstLineOf(Stream stream) const {
        return FirstLine(folder_.Path(stream == Stream::Out ? "out" : "err"));
    }

    // gtest builds a new fixture object for each test, so each case has its own folder and sees no
    // files of another.
    engine::testing::TempFolder folder_;
};

TEST_P(CommandTableTest, PrintsItsFirstLineAndExitsWithItsStatus) {
    const CommandCase& c = GetParam();
    // Run must come first, as it writes the files the next line reads. A wrong status prints the
    // first error line, which tends to say why.
    EXPECT_EQ(Run(c), c.status) << FirstLineOf(Stream::Err);
    EXPECT_EQ(FirstLineOf(c.stream), Placed(c.firstLine));
}

// Status 0 does not mean that the line is on Out: NoProfiles and CorruptListOfChildren succeed and
// still write a message to Err. FramesWithScript names a script that the fixture never writes and
// expects status 2, so the options must be refused before the file is looked for.
const CommandCase kCases[] = {
    {"Help",
     kTovik,
     {"--help"},
     Stream::Out,
     "usage: tovik [--script FILE] [--content DIR] [--data-dir DIR] [--seed N] [--today DATE]",
     0},
    {"OneHeadlessFrame",
     kTovik,
     {"--headless", "--frames", "1"},
     Stream::Out,
     "ran 1 frame: scene main, menu ProfileInfo (stacked: ProfileCreation)",
     0},
    {"Screenshot",
     kTovik,
     {"--screenshot", "@FOLDER@/app.png", "--frames", "1"},
     Stream::Out,
     "wrote @FOLDER@/app.png after 1 frame",
     0},
    {"GalleryScreenshot",
     kTovik,
     {"--gallery", "--screenshot", "@FOLDER@/gallery.png", "--frames", "2"},
     Stream::Out,
     "wrote @FOLDER@/gallery.png after 2 frames",
     0},
    {"ProfilesHelp",
     kTovik,
     {"profiles", "--help"},
     Stream::Out,
     "usage: tovik profiles list [--data-dir DIR]",
     0},
    {"NoProfiles", kTovik, {"profiles", "list"}, Stream::Err, "tovik: no profiles in @DATA@", 0},
    {"ProfilesFolderMissing",
     kTovik,
     {"profiles", "list", "--data-dir", "@FOLDER@/missing"},
     Stream::Err,
     "tovik: @FOLDER@/missing does not exist",
     1},
    {"ProfileMissing",
     kTovik,
     {"profiles", "show", "nobody"},
     Stream::Err,
     "tovik: no readable profile with id \"nobody\" in @DATA@/players",
     1},
    {"ProfilesMistyped",
     kTovik,
     {"profiles", "lst"},
     Stream::Err,
     "tovik: \"lst\" is neither list nor show; see tovik profiles --help",
     2},
    {"UnknownFlag",
     kTovik,
     {"--window"},
     Stream::Err,
     "tovik: unknown or incomplete option \"--window\"; see tovik --help",
     2},
    {"NoFrames",
     kTovik,
     {"--headless", "--frames", "0"},
     Stream::Err,
     "tovik: --frames needs a whole number above 0, not \"0\"; see tovik --help",
     2},
    {"FramesWithScript",
     kTovik,
     {"--headless", "--script", "@FOLDER@/play.tovik", "--frames", "5"},
     Stream::Err,
     "tovik: --frames does not go with --script: a script runs to its last line; see tovik "
     "--help",
     2},
    {"ScriptIsAFolder",
     kTovik,
     {"--headless", "--script", "@FOLDER@"},
     Stream::Err,
     "tovik: the script \"@FOLDER@\" is a folder, not a file",
     1},
    {"ScriptMissing",
     kTovik,
     {"--headless", "--script", "@FOLDER@/none.tovik"},
     Stream::Err,
     "tovik: the script \"@FOLDER@/none.tovik\" does not exist",
     1},
    {"LocalizationIsAFolder",
     kTovik,
     {"--headless", "--content", "@FOLDER@/content"},
     Stream::Err,
     "tovik: @FOLDER@/content/localization/en.json: is a folder, not a file",
     1},
    {"ContentLocalizationIsAFolder",
     kTovikContent,
     {"build", "--content", "@FOLDER@/content", "--out", "@FOLDER@/built"},
     Stream::Err,
     "tovik-content: localization/en.json: is a folder, not a file",
     1},
    {"NoSuchScene",
     kTovik,
     {"--screenshot", "@FOLDER@/app.png", "--scene", "nosuchgame"},
     Stream::Err,
     "tovik: no scene is called \"nosuchgame\"; the scenes are @SCENES@",
     2},
    {"ScriptInAScene",
     kTovik,
     {"--headless", "--script", "@FOLDER@/check.tovik", "--scene", "microphone-check"},
     Stream::Out,
     "line 1: expect scene microphone-check ok",
     0},
    {"NoSuchSceneForAScript",
     kTovik,
     {"--headless", "--script", "@FOLDER@/check.tovik", "--scene", "nosuchgame"},
     Stream::Err,
     "tovik: no scene is called \"nosuchgame\"; the scenes are @SCENES@",
     2},
    {"NoDisplay",
     kTovik,
     {},
     Stream::Err,
     "tovik: no display to show the window on: the only video driver that starts is SDL's "
     "\"offscreen\", which shows nothing (neither DISPLAY nor WAYLAND_DISPLAY is set)",
     3},
    {"NoDataFolder",
     kTovik,
     {"--headless"},
     Stream::Err,
     "tovik: there is no data folder for the children's profiles: neither HOME nor "
     "XDG_DATA_HOME is set; choose one with --data-dir DIR or TOVIK_DATA_DIR",
     2,
     {"-u", "TOVIK_DATA_DIR", "-u", "HOME", "-u", "XDG_DATA_HOME"}},
    {"CorruptListOfChildren",
     kTovik,
     {"--headless", "--frames", "1"},
     Stream::Err,
     "tovik: the list of children in @FOLDER@/corrupt/users.txt could not be read; each "
     "child's own file is kept, and the first child is chosen (NRBF stream does not start with "
     "a serialization header)",
     0,
     {"TOVIK_DATA_DIR=@FOLDER@/corrupt"}},
};

// Makes one test of each row and ends its name with the row's, such as Help, so that a single case
// can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(CommandLines, CommandTableTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CommandCase>& info) {
                             return std::string(info.param.name);
                         });

// The help's paragraph on --scene names every scene the app has.
TEST_F(CommandTableTest, TheHelpNamesTheScenesTheAppHas) {
    // A scene name that does not exist makes the program list the real ones. This is a TEST_F, run
    // once without a row of the table, so GetParam must not be called in it.
    ASSERT_EQ(
        Run({"", kTovik, {"--screenshot", "@FOLDER@/app.png", "--scene", "?"}, Stream::Err, "", 2}),
        2);
    const std::string listed = FirstLineOf(Stream::Err);
    // 15 is the length of "the scenes are ", so the stream starts at the first name.
    std::istringstream names(listed.substr(listed.find("the scenes are ") + 15));
    ASSERT_EQ(Run({"", kTovik, {"--help"}, Stream::Out, "", 0}), 0);
    const std::string help = engine::ReadWholeFile(folder_.Path("out")).bytes.value_or("");
    const auto paragraph = help.find("--scene NAME ");
    const std::string scenePart = help.substr(paragraph, help.find("--gallery ") - paragraph);
    int count = 0;
    // std::ws drops the space after each comma, so "a, b" gives "a" and then "b"; the loop ends
    // when nothing is left to read.
    for (std::string name; std::getline(names >> std::ws, name, ',');) {
        // The space in front keeps a name from being found as the tail of a longer word.
        EXPECT_NE(scenePart.find(" " + name), std::string::npos) << name << " in " << scenePart;
        ++count;
    }
    // A list that came out empty would pass the loop without a check, and one that was not split
    // would count as 1; both fail here.
    EXPECT_GT(count, 1);
}

// A picture of the app, without a data folder chosen for it, writes nothing of the user's.
TEST_F(CommandTableTest, AScreenshotWithoutADataFolderLeavesTheUsersAlone) {
    // With the other two variables cleared, HOME is what is left to find a user's data folder by.
    // It points into the case's folder at a place that does not exist, so anything written there
    // would show.
    const CommandCase screenshot{
        "",
        kTovik,
        {"--screenshot", "@FOLDER@/app.png", "--scene", "balloons", "--frames", "30"},
        Stream::Out,
        "",
        0,
        {"-u", "TOVIK_DATA_DIR", "-u", "XDG_DATA_HOME", "HOME=@FOLDER@/home"}};
    EXPECT_EQ(Run(screenshot), 0) << FirstLineOf(Stream::Err);
    // The picture proves that the app really ran, so the missing home folder is not just the
    // result of a program that did nothing.
    EXPECT_TRUE(std::filesystem::exists(folder_.Path("app.png")));
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("home")))
        << "neither profiles nor analytics in the user's data folder";
}

}  // namespace
}  // namespace tovik
