/*
 * Checks how many events with a given name and parameters the session holds since its mark. Both
 * parsers end in ParseEventOf, which builds one EventSent; they differ only in where the wanted
 * count comes from. When checked, EventSent counts the matching events, lets WantedCount judge the
 * number, and adds the latest events of the same name that did not match.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/automation/Arguments.h"
#include "src/automation/StandardEntries.h"
#include "src/automation/WantedCount.h"

namespace tovik::automation {
namespace {

using arguments::Quoted;

// Doubles reach the events through their shortest text, so a computed 0.1 + 0.2 arrives as
// 0.30000000000000004 where a script says 0.3.
constexpr double kNumberTolerance = 1e-6;
// Enough near misses to see what was sent instead, few enough to read.
constexpr std::size_t kShownNearMisses = 3;

struct Parameter {
    std::string key;
    std::string value;
};

// Equal text matches at once; otherwise both sides must be whole numbers or decimals that Number
// accepts, so "1e3" matches "1000" but "3s" does not match "3". The tolerance is absolute, so
// 0.0000001 and 0.0000005 count as equal.
bool ValuesMatch(const std::string& wanted, const std::string& sent) {
    if (wanted == sent) {
        return true;
    }
    const auto wantedNumber = arguments::Number(wanted);
    const auto sentNumber = arguments::Number(sent);
    return wantedNumber && sentNumber && std::abs(*wantedNumber - *sentNumber) <= kNumberTolerance;
}

std::string ParametersText(const SentEvent& event) {
    std::string text;
    for (const auto& [key, value] : event.parameters) {
        text += (text.empty() ? "" : ", ") + key + "=" + value;
    }
    return "{" + text + "}";
}

class EventSent : public Condition {
public:
    EventSent(std::string name, std::vector<Parameter> parameters, WantedCount wanted)
        : name_(std::move(name)), parameters_(std::move(parameters)), wanted_(wanted) {}

    bool Holds(const Session& session, std::string& why) const override {
        const auto events = session.EventsSinceMark();
        const auto sent = static_cast<int>(
            std::ranges::count_if(events, [this](const SentEvent& e) { return Matches(e); }));
        // The reason is written even when the count is met, so callers may read `why` only after a
        // false result.
        why = wanted_.Mismatch(Described(), "sent", sent, session.Since()) + NearMisses(events);
        return wanted_.Met(sent);
    }

private:
    // Parameters the script does not name are ignored, and with none given the name alone decides.
    // For wanted a=1, an event with a=1 and b=2 matches, while one without a does not.
    bool Matches(const SentEvent& event) const {
        return event.name == name_ && std::ranges::all_of(parameters_, [&](const Parameter& p) {
                   return std::ranges::any_of(event.parameters, [&](const auto& sent) {
                       return sent.first == p.key && ValuesMatch(p.value, sent.second);
                   });
               });
    }

    std::string Described() const {
        std::string text = Quoted(name_);
        for (std::size_t i = 0; i < parameters_.size(); ++i) {
            text += (i == 0 ? " with " : " ") + parameters_[i].key + "=" + parameters_[i].value;
        }
        return text;
    }

    // The latest events of the name whose parameters did not match.
    std::string NearMisses(std::span<const SentEvent> events) const {
        std::vector<std::string> misses;
        // The walk goes from newest to oldest but inserts at the front, so the text reads in the
        // order sent: of four misses 1, 2, 3, 4 it shows 2, 3, 4.
        for (auto event = events.rbegin();
             event != events.rend() && misses.size() < kShownNearMisses; ++event) {
            if (event->name == name_ && !Matches(*event)) {
                misses.insert(misses.begin(), ParametersText(*event));
            }
        }
        std::string text;
        for (const std::string& miss : misses) {
            text += (text.empty() ? "; other " + Quoted(name_) + " events: " : ", ") + miss;
        }
        return text;
    }

    std::string name_;
    std::vector<Parameter> parameters_;
    WantedCount wanted_;
};

// NAME [KEY=VALUE ...]
Parsed<Condition> ParseEventOf(Words words, WantedCount wanted) {
    if (words.empty()) {
        return ParseError{arguments::Expected("an event name", words)};
    }
    std::vector<Parameter> parameters;
    for (const std::string& word : words.subspan(1)) {
        // Only the first '=' splits the word: "a=b=c" gives key "a" and value "b=c", and "a="
        // wants an empty value. A word with no key is refused.
        const std::size_t equals = word.find('=');
        if (equals == 0 || equals == std::string::npos) {
            return ParseError{"expected KEY=VALUE, got " + Quoted(word)};
        }
        parameters.push_back({word.substr(0, equals), word.substr(equals + 1)});
    }
    return std::make_unique<EventSent>(words.front(), std::move(parameters), wanted);
}

Parsed<Condition> ParseEvent(Words words, const Language&) {
    std::string why;
    // Words of a count must be gone before ParseEventOf runs, because it refuses any word after
    // the name that has no '='.
    const auto wanted = WantedCount::TakeFrom(words, why);
    if (!wanted) {
        return ParseError{why};
    }
    return ParseEventOf(words, *wanted);
}

Parsed<Condition> ParseNoEvent(Words words, const Language&) {
    // No count is read here, so "count 2" after the name is refused as not being KEY=VALUE.
    return ParseEventOf(words, WantedCount(0));
}

}  // namespace

void AddEventConditions(Table<Condition>& conditions) {
    conditions.Add("event", ParseEvent);
    conditions.Add("no-event", ParseNoEvent);
}

}  // namespace tovik::automation
