/*
 * Parses the commands that set the random seed, fix the current day and restart the app. Each
 * parser checks its words at once and returns either an error with the reason or a TargetChange,
 * whose function acts on the app only when the command is run. AddAppCommands enters the parsers
 * in the command table under their words.
 */
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "src/automation/Arguments.h"
#include "src/automation/StandardEntries.h"
#include "src/automation/TargetChange.h"

namespace tovik::automation {
namespace {

Parsed<Command> ParseSeed(Words words, const Language&) {
    std::string why;
    const auto word = arguments::Single(words, "a seed", why);
    // When the word count is wrong, `why` already holds the reason and the seed is not parsed, so
    // the first message survives.
    const auto seed = word ? arguments::Seed(*word, why) : std::nullopt;
    if (!seed) {
        return ParseError{why};
    }
    return std::make_unique<TargetChange>(
        [seed = *seed](Target& app) { return app.SeedRandom(seed); }, std::string());
}

Parsed<Command> ParseToday(Words words, const Language&) {
    std::string why;
    const auto word = arguments::Single(words, "a date YYYY-MM-DD", why);
    // Wrong count, wrong form and impossible day all end in the one error return below.
    const auto today = word ? arguments::Date(*word, why) : std::nullopt;
    if (!today) {
        return ParseError{why};
    }
    return std::make_unique<TargetChange>([day = *today](Target& app) { return app.FixToday(day); },
                                          std::string());
}

Parsed<Command> ParseRestart(Words words, const Language&) {
    std::string why;
    // Extra words are an error rather than ignored, so "restart now" does not restart.
    if (!arguments::None(words, why)) {
        return ParseError{why};
    }
    return std::make_unique<TargetChange>([](Target& app) { return app.Restart(); },
                                          "the app started again");
}

}  // namespace

void AddAppCommands(Table<Command>& commands) {
    commands.Add("seed", ParseSeed);
    commands.Add("today", ParseToday);
    commands.Add("restart", ParseRestart);
}

}  // namespace tovik::automation
