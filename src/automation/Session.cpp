/*
 * Keeps the marks and the script's values for one run; a mark is just the lengths of the app's
 * lists at that moment, and later queries skip that many entries.
 */
#include "src/automation/Session.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tovik::automation {
namespace {

template <class Entry>
std::span<const Entry> From(const std::vector<Entry>& entries, std::size_t mark) {
    // Clamped because a subspan that starts past the end is undefined: a mark of 5 on a list that
    // now holds 3 gives an empty span.
    return std::span(entries).subspan(std::min(mark, entries.size()));
}

}  // namespace

void Session::Mark() {
    marked_ = true;
    soundMark_ = app_.Sounds().size();
    eventMark_ = app_.Events().size();
    recognizerMark_ = app_.RecognizerReports().size();
}

std::span<const PlayedSound> Session::SoundsSinceMark() const {
    return From(app_.Sounds(), soundMark_);
}

std::span<const SentEvent> Session::EventsSinceMark() const {
    return From(app_.Events(), eventMark_);
}

std::span<const RecognizerReport> Session::RecognizerReportsSinceMark() const {
    return From(app_.RecognizerReports(), recognizerMark_);
}

std::string_view Session::Since() const {
    return marked_ ? "since the mark" : "since the start";
}

void Session::SetValue(const std::string& name, std::string value) {
    // A name that is set again takes the new value.
    values_.insert_or_assign(name, std::move(value));
}

std::optional<std::string> Session::Value(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace tovik::automation
