#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "src/automation/Arguments.h"
#include "src/automation/StandardEntries.h"
#include "src/automation/WantedCount.h"

namespace tovik::automation {
namespace {

class SoundPlayed : public Condition {
public:
    SoundPlayed(std::string name, WantedCount wanted) : name_(std::move(name)), wanted_(wanted) {}

    bool Holds(const Session& session, std::string& why) const override {
        const auto played = static_cast<int>(
            std::ranges::count(session.SoundsSinceMark(), name_, &PlayedSound::name));
        why = wanted_.Mismatch(arguments::Quoted(name_), "played", played, session.Since());
        return wanted_.Met(played);
    }

private:
    std::string name_;
    WantedCount wanted_;
};

Parsed<Condition> ParseSound(Words words, const Language&) {
    std::string why;
    const auto wanted = WantedCount::TakeFrom(words, why);
    auto name = wanted ? arguments::Single(words, "a sound name [count N]", why) : std::nullopt;
    if (!name) {
        return ParseError{why};
    }
    return std::make_unique<SoundPlayed>(std::move(*name), *wanted);
}

Parsed<Condition> ParseNoSound(Words words, const Language&) {
    std::string why;
    auto name = arguments::Single(words, "a sound name", why);
    if (!name) {
        return ParseError{why};
    }
    return std::make_unique<SoundPlayed>(std::move(*name), WantedCount(0));
}

}  // namespace

void AddSoundConditions(Table<Condition>& conditions) {
    conditions.Add("sound", ParseSound);
    conditions.Add("no-sound", ParseNoSound);
}

}  // namespace tovik::automation
