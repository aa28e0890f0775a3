/*
 * Provides the command that stores a value under a name, and the kinds of value it can read.
 * ParseLet checks the name and has the language's value table parse the rest, so a new kind of
 * value needs only an entry in AddValues. On each run Let reads its value from the app and puts it
 * in the session, where later lines refer to it as "$NAME".
 */
#include <memory>
#include <string>
#include <utility>

#include "src/automation/Arguments.h"
#include "src/automation/StandardEntries.h"
#include "src/automation/Substitution.h"

namespace tovik::automation {
namespace {

using arguments::Quoted;

class Let : public Command {
public:
    Let(std::string name, std::unique_ptr<const Value> value)
        : name_(std::move(name)), value_(std::move(value)) {}

    Outcome Run(Session& session) const override {
        std::string why;
        auto value = value_->Read(session, why);
        // A failed read returns before SetValue, so a value stored earlier under this name stays
        // as it was.
        if (!value) {
            return Outcome::Fail(why);
        }
        // The note must be made before the value is moved into the session on the next line.
        const std::string note = name_ + " = " + Quoted(*value);
        session.SetValue(name_, std::move(*value));
        return Outcome::Pass(note);
    }

private:
    std::string name_;
    std::unique_ptr<const Value> value_;
};

class TextShown : public Value {
public:
    explicit TextShown(std::string path) : path_(std::move(path)) {}

    std::optional<std::string> Read(const Session& session, std::string& why) const override {
        return session.App().TextOf(path_, why);
    }

private:
    std::string path_;
};

// Yields the path of the child that Target finds, so a later line can use it wherever a path is
// expected.
class ChildShowing : public Value {
public:
    ChildShowing(std::string parent, std::string text)
        : parent_(std::move(parent)), text_(std::move(text)) {}

    std::optional<std::string> Read(const Session& session, std::string& why) const override {
        return session.App().ChildShowing(parent_, text_, why);
    }

private:
    std::string parent_;
    std::string text_;
};

class CurrentChild : public Value {
public:
    std::optional<std::string> Read(const Session& session, std::string& why) const override {
        return session.App().CurrentChildName(why);
    }
};

class LastSound : public Value {
public:
    std::optional<std::string> Read(const Session& session, std::string& why) const override {
        const auto& sounds = session.App().Sounds();
        // back() on an empty list is undefined, so having no sound yet becomes an ordinary failure
        // with a reason.
        if (sounds.empty()) {
            why = "no sound has played yet";
            return std::nullopt;
        }
        // Sounds are kept in order since the start, so the last entry is the newest.
        return sounds.back().name;
    }
};

// NAME = VALUE...
Parsed<Command> ParseLet(Words words, const Language& language) {
    // The '=' must be a word of its own. The size check comes first, which makes reading words[1]
    // safe.
    if (words.size() < 3 || words[1] != "=") {
        return ParseError{arguments::Expected("NAME = VALUE", words)};
    }
    // Uses the same rule as references do; a name that broke it could be stored but never reached
    // by a '$'.
    if (!IsValueName(words[0])) {
        return ParseError{"a value's name is letters, digits and '_', not " + Quoted(words[0])};
    }
    // For "A = text Hud/Letter" the value table gets "text Hud/Letter": the kind of value first,
    // then its arguments.
    auto value = language.values.Parse(words.subspan(2), language);
    if (!value.Ok()) {
        return ParseError{value.Why()};
    }
    return std::make_unique<Let>(words[0], value.Take());
}

Parsed<Value> ParseText(Words words, const Language&) {
    std::string why;
    auto path = arguments::Single(words, "an object path", why);
    if (!path) {
        return ParseError{why};
    }
    return std::make_unique<TextShown>(std::move(*path));
}

Parsed<Value> ParseChild(Words words, const Language&) {
    if (words.size() != 2) {
        return ParseError{arguments::Expected("PARENT TEXT", words)};
    }
    return std::make_unique<ChildShowing>(words[0], words[1]);
}

}  // namespace

// Values have their own table, so "text" here does not clash with the condition of that name.
void AddValues(Table<Value>& values) {
    values.Add("text", ParseText);
    values.Add("child", ParseChild);
    values.Add("child-name", arguments::ParseWithoutArguments<CurrentChild, Value>);
    values.Add("last-sound", arguments::ParseWithoutArguments<LastSound, Value>);
}

void AddValueCommands(Table<Command>& commands) {
    commands.Add("let", ParseLet);
}

}  // namespace tovik::automation
