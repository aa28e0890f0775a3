/*
 * Provides the script commands that run the app's frames until a time has passed or a condition
 * holds. The parsers turn the words of a line into a command object or a ParseError, and
 * AddWaitCommands enters them in the command table under their script names. When run, a command
 * makes its own WatchedFrames, so time counts from the start of that command. Both loops test
 * before they step and give up once the watched clock stands still.
 */
#include <memory>
#include <string>
#include <utility>

#include "src/automation/Arguments.h"
#include "src/automation/StandardEntries.h"
#include "src/automation/WatchedFrames.h"

namespace tovik::automation {
namespace {

constexpr double kDefaultWaitUntilSeconds = 10;

class Wait : public Command {
public:
    Wait(Clock clock, double seconds) : clock_(clock), seconds_(seconds) {}

    Outcome Run(Session& session) const override {
        WatchedFrames frames(session.App(), clock_);
        // Reached is asked before Step, so a wait of 0 seconds passes without running a frame.
        while (!frames.Reached(seconds_)) {
            if (!frames.Step()) {
                return Outcome::Fail(frames.StillReason() + " after " +
                                     arguments::NumberText(frames.Elapsed()) + " of " +
                                     arguments::NumberText(seconds_) + " s");
            }
        }
        return Outcome::Pass();
    }

private:
    Clock clock_;
    double seconds_;
};

// Checks before the first frame too, so a condition that already holds costs none.
class WaitUntil : public Command {
public:
    WaitUntil(std::unique_ptr<const Condition> condition, double seconds)
        : condition_(std::move(condition)), seconds_(seconds) {}

    Outcome Run(Session& session) const override {
        // The limit is measured on the unscaled clock, so a paused game cannot keep the command
        // from timing out.
        WatchedFrames frames(session.App(), Clock::Unscaled);
        std::string why;
        // The condition is asked before the limit, so one that comes true in the very frame that
        // uses up the time still passes. With a limit of 0 it is asked exactly once.
        while (!condition_->Holds(session, why)) {
            if (frames.Reached(seconds_)) {
                return Outcome::Fail("still not so after " + arguments::NumberText(seconds_) +
                                     " s: " + why);
            }
            if (!frames.Step()) {
                return Outcome::Fail(frames.StillReason() + ": " + why);
            }
        }
        return Outcome::Pass("after " + arguments::NumberText(frames.Elapsed()) + " s");
    }

private:
    std::unique_ptr<const Condition> condition_;
    double seconds_;
};

Table<Command>::Parser WaitOn(Clock clock) {
    return [clock](Words words, const Language&) -> Parsed<Command> {
        std::string why;
        const auto word = arguments::Single(words, "a number of seconds", why);
        // Seconds is skipped when there is no single word, which leaves the reason from Single in
        // `why`.
        const auto seconds = word ? arguments::Seconds(*word, why) : std::nullopt;
        if (!seconds) {
            return ParseError{why};
        }
        return std::make_unique<Wait>(clock, *seconds);
    };
}

Parsed<Command> ParseWaitUntil(Words words, const Language& language) {
    std::string why;
    // The option has to come off `words` first, because the condition parser below takes what is
    // left as its own arguments.
    const auto within = arguments::TakeOption(words, "within");
    const auto seconds = within ? arguments::Seconds(*within, why) : kDefaultWaitUntilSeconds;
    if (!seconds) {
        return ParseError{why};
    }
    auto condition = language.conditions.Parse(words, language);
    if (!condition.Ok()) {
        return ParseError{condition.Why()};
    }
    return std::make_unique<WaitUntil>(condition.Take(), *seconds);
}

}  // namespace

void AddWaitCommands(Table<Command>& commands) {
    commands.Add("wait", WaitOn(Clock::Game));
    commands.Add("wait-real", WaitOn(Clock::Unscaled));
    commands.Add("wait-until", ParseWaitUntil);
}

}  // namespace tovik::automation
