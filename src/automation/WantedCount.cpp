/*
 * Reads an optional "count N" from a script line and words the message for a count that was not
 * met.
 */
#include "src/automation/WantedCount.h"

#include "src/automation/Arguments.h"

namespace tovik::automation {
namespace {

std::string Times(int count) {
    return std::to_string(count) + (count == 1 ? " time" : " times");
}

}  // namespace

std::optional<WantedCount> WantedCount::TakeFrom(Words& words, std::string& why) {
    const auto word = arguments::TakeOption(words, "count");
    if (!word) {
        // No option is not an error: the result holds a default WantedCount, while nullopt is kept
        // for a count that could not be read, with the reason in `why`.
        return WantedCount();
    }
    const auto count = arguments::Count(*word, why);
    if (!count) {
        return std::nullopt;
    }
    return WantedCount(*count);
}

std::string WantedCount::Mismatch(const std::string& what, std::string_view verb, int seen,
                                  std::string_view since) const {
    // An exact 0 reads "none", an exact 1 "exactly 1 time".
    const std::string wanted = !exactly_        ? "at least once"
                               : *exactly_ == 0 ? "none"
                                                : "exactly " + Times(*exactly_);
    return what + " " + std::string(verb) + " " + Times(seen) + " " + std::string(since) +
           ", wanted " + wanted;
}

}  // namespace tovik::automation
