/*
 * Runs a block of script lines over and over until a condition holds or its time is up. ParseUntil
 * takes the words of the closing line apart and hands the block to a Repeat, which owns both the
 * lines and the condition. Each pass runs the whole block before the condition is looked at, so
 * the block runs at least once.
 */
#include "src/automation/Repeat.h"

#include <memory>
#include <string>
#include <utility>

#include "src/automation/Arguments.h"
#include "src/automation/ScriptLines.h"
#include "src/automation/Substitution.h"

namespace tovik::automation {
namespace {

using arguments::NumberText;

std::string Passes(int count) {
    return std::to_string(count) + (count == 1 ? " pass" : " passes");
}

class Repeat : public Command {
public:
    Repeat(std::vector<ScriptLine> body, std::unique_ptr<const Condition> condition, double seconds)
        : body_(std::move(body)), condition_(std::move(condition)), seconds_(seconds) {}

    Outcome Run(Session& session) const override {
        const Target& app = session.App();
        const double start = app.UnscaledTime();
        for (int passes = 1;; ++passes) {
            const double passStart = app.UnscaledTime();
            if (auto failure = RunLines(body_, session)) {
                Outcome outcome = Outcome::Fail(failure->why);
                // The inner line goes along with the reason, so the report can point at it and not
                // just at the until line. The reason was copied above, before this move.
                outcome.failedLine = std::move(failure);
                return outcome;
            }
            const double elapsed = app.UnscaledTime() - start;
            std::string why;
            // The condition comes before the time limit, so a pass that ends late still succeeds
            // if the condition holds. With a limit of 2 s and passes of 0.75 s, failure comes
            // after the third pass, at 2.25 s.
            if (condition_->Holds(session, why)) {
                return Outcome::Pass("after " + Passes(passes) + ", " + NumberText(elapsed) + " s");
            }
            if (elapsed >= seconds_) {
                return Outcome::Fail("still not so after " + Passes(passes) + " in " +
                                     NumberText(elapsed) + " s: " + why);
            }
            // Without this check, a block that lets no time pass would loop forever, since
            // `elapsed` would never reach the limit.
            if (app.UnscaledTime() == passStart) {
                return Outcome::Fail("a pass ran no frame, so the app cannot change: " + why);
            }
        }
    }

private:
    std::vector<ScriptLine> body_;
    std::unique_ptr<const Condition> condition_;
    double seconds_;
};

}  // namespace

Parsed<Command> ParseUntil(Words words, const Language& language, std::vector<ScriptLine> body) {
    std::string why;
    // The time limit comes off the end first, leaving only the condition's words for its parser.
    const auto within = arguments::TakeOption(words, "within");
    if (!within) {
        return ParseError{"expected CONDITION within SECONDS, got no 'within'"};
    }
    const auto seconds = arguments::Seconds(*within, why);
    if (!seconds) {
        return ParseError{why};
    }
    auto condition = ParseConditionWords(words, language);
    if (!condition.Ok()) {
        return ParseError{condition.Why()};
    }
    return std::make_unique<Repeat>(std::move(body), condition.Take(), *seconds);
}

}  // namespace tovik::automation
