/*
 * Gives scripts their commands for checking a condition, setting the session's mark, listing the
 * app's state and saving a picture of it. The parsers turn a line's words into objects that keep
 * what Run needs, and Run changes none of it, so a line can run again inside a repeated block.
 * Failures travel back as text, in a ParseError while parsing and in an Outcome while running.
 */
#include <memory>
#include <string>
#include <utility>

#include "src/automation/Arguments.h"
#include "src/automation/StandardEntries.h"
#include "src/automation/StateDump.h"

namespace tovik::automation {
namespace {

class Expect : public Command {
public:
    explicit Expect(std::unique_ptr<const Condition> condition)
        : condition_(std::move(condition)) {}

    Outcome Run(Session& session) const override {
        std::string why;
        // The condition reports through `why`, which is used only when it does not hold.
        return condition_->Holds(session, why) ? Outcome::Pass() : Outcome::Fail(why);
    }

private:
    std::unique_ptr<const Condition> condition_;
};

class Mark : public Command {
public:
    Outcome Run(Session& session) const override {
        session.Mark();
        return Outcome::Pass();
    }
};

class Dump : public Command {
public:
    Outcome Run(Session& session) const override {
        Outcome outcome = Outcome::Pass();
        outcome.listing = StateDumpText(session.App());
        return outcome;
    }
};

class Screenshot : public Command {
public:
    explicit Screenshot(std::string file) : file_(std::move(file)) {}

    Outcome Run(Session& session) const override {
        const std::string why = session.App().SaveScreenshot(file_);
        // An empty string from SaveScreenshot means success; any other text is the reason it
        // failed.
        return why.empty() ? Outcome::Pass("wrote " + file_) : Outcome::Fail(why);
    }

private:
    std::string file_;
};

Parsed<Command> ParseScreenshot(Words words, const Language&) {
    std::string why;
    auto file = arguments::Single(words, "a PNG file to write", why);
    if (!file) {
        return ParseError{why};
    }
    return std::make_unique<Screenshot>(*file);
}

Parsed<Command> ParseExpect(Words words, const Language& language) {
    // The search uses the table of the language passed in, so conditions added to an extended
    // language work here too.
    auto condition = language.conditions.Parse(words, language);
    if (!condition.Ok()) {
        return ParseError{condition.Why()};
    }
    return std::make_unique<Expect>(condition.Take());
}

}  // namespace

void AddCheckCommands(Table<Command>& commands) {
    commands.Add("expect", ParseExpect);
    commands.Add("mark", arguments::ParseWithoutArguments<Mark>);
    commands.Add("dump", arguments::ParseWithoutArguments<Dump>);
    commands.Add("screenshot", ParseScreenshot);
}

}  // namespace tovik::automation
