/*
 * Shows that a language can be extended from outside: a test takes the standard language, adds its
 * own command and condition, and runs scripts that mix them with the built-in ones. It also pins
 * that such additions stay in the copy and that a name already in use is replaced.
 */
#include "src/automation/Language.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "src/automation/Runner.h"
#include "src/automation/tests/FakeTarget.h"

namespace tovik::automation {
namespace {

// What later work does: a command with its own device, here a text it records.
class Say : public Command {
public:
    // Keeps a reference, so the string must outlive the command. In the test it is declared before
    // the language and the scripts.
    Say(std::string word, std::string& heard) : word_(std::move(word)), heard_(heard) {}
    Outcome Run(Session&) const override {
        heard_ += word_;
        return Outcome::Pass("said");
    }

private:
    std::string word_;
    std::string& heard_;
};

class Frames : public Condition {
public:
    explicit Frames(int count) : count_(count) {}
    bool Holds(const Session& session, std::string& why) const override {
        why = "not yet";
        return session.App().UnscaledTime() >= count_ * 0.125;
    }

private:
    int count_;
};

TEST(LanguageTest, AddedCommandsAndConditionsWorkWithTheStandardOnes) {
    std::string heard;
    Language language = StandardLanguage();
    language.commands.Add("shout", [&heard](Words words, const Language&) -> Parsed<Command> {
        if (words.size() != 1) {
            return ParseError{"shout one word"};
        }
        return std::make_unique<Say>(words[0], heard);
    });
    language.conditions.Add("frames", [](Words words, const Language&) -> Parsed<Condition> {
        return std::make_unique<Frames>(std::stoi(words[0]));
    });

    testing::FakeTarget app;
    std::ostringstream out, err;
    const RunResult result = RunText("shout hello\nwait-until frames 3\nexpect frames 3\nshout\n",
                                     app, out, err, language);
    EXPECT_EQ(result.failure.Message(), "line 4: shout: shout one word");
    EXPECT_EQ(heard, "") << "nothing runs while a line cannot be parsed";

    EXPECT_TRUE(
        RunText("shout hello\nwait-until frames 3\nshout bye", app, out, err, language).passed);
    EXPECT_EQ(heard, "hellobye");
    // The condition is tested before each step, so three frames bring the clock to 0.375 s and no
    // fourth is run.
    EXPECT_EQ(app.frames, 3);
    EXPECT_NE(out.str().find("line 1: shout hello ok (said)\n"), std::string::npos) << out.str();

    // The first 23 characters are the text up to the closing quote. The list of known names that
    // follows is left out, so new commands do not break this check.
    EXPECT_EQ(Parse("shout hello").errors.at(0).why.substr(0, 23), "unknown command 'shout'")
        << "the standard language stays as it was";
}

TEST(LanguageTest, AnEntryAddedUnderATakenNameReplacesIt) {
    Language language = StandardLanguage();
    language.commands.Add("back", [](Words, const Language&) -> Parsed<Command> {
        return ParseError{"not on this device"};
    });
    EXPECT_EQ(Parse("back", language).errors.at(0).why, "not on this device");
    // The same names as before show that the entry was replaced and not added a second time.
    EXPECT_EQ(language.commands.Names(), StandardLanguage().commands.Names());
}

}  // namespace
}  // namespace tovik::automation
