#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "src/automation/Arguments.h"
#include "src/automation/StandardEntries.h"

namespace tovik::automation {
namespace {

// A change to the app as a whole, given as the Target call that makes it.
class AppChange : public Command {
public:
    using Change = std::function<std::string(Target&)>;

    AppChange(Change change, std::string note)
        : change_(std::move(change)), note_(std::move(note)) {}

    Outcome Run(Session& session) const override {
        const std::string why = change_(session.App());
        return why.empty() ? Outcome::Pass(note_) : Outcome::Fail(why);
    }

private:
    Change change_;
    std::string note_;
};

Parsed<Command> ParseSeed(Words words, const Language&) {
    std::string why;
    const auto word = arguments::Single(words, "a seed", why);
    const auto seed = word ? arguments::Seed(*word, why) : std::nullopt;
    if (!seed) {
        return ParseError{why};
    }
    return std::make_unique<AppChange>([seed = *seed](Target& app) { return app.SeedRandom(seed); },
                                       std::string());
}

Parsed<Command> ParseToday(Words words, const Language&) {
    std::string why;
    const auto word = arguments::Single(words, "a date YYYY-MM-DD", why);
    const auto today = word ? arguments::Date(*word, why) : std::nullopt;
    if (!today) {
        return ParseError{why};
    }
    return std::make_unique<AppChange>([day = *today](Target& app) { return app.FixToday(day); },
                                       std::string());
}

Parsed<Command> ParseRestart(Words words, const Language&) {
    std::string why;
    if (!arguments::None(words, why)) {
        return ParseError{why};
    }
    return std::make_unique<AppChange>([](Target& app) { return app.Restart(); },
                                       "the app started again");
}

}  // namespace

void AddAppCommands(Table<Command>& commands) {
    commands.Add("seed", ParseSeed);
    commands.Add("today", ParseToday);
    commands.Add("restart", ParseRestart);
}

}  // namespace tovik::automation
