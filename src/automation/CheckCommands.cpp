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

Parsed<Command> ParseExpect(Words words, const Language& language) {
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
}

}  // namespace tovik::automation
