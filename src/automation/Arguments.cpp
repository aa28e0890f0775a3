/*
 * Turns the words of a command into checked values and words the errors when they do not fit. The
 * typed parsers share one strict conversion that accepts a word only as a whole. Most functions
 * return nothing on failure and put a readable reason in `why`, which they leave alone on success;
 * Number and TakeOption give no reason, so their callers must.
 */
#include "src/automation/Arguments.h"

#include <charconv>
#include <cmath>

namespace tovik::automation::arguments {
namespace {

// std::from_chars ignores the locale and accepts neither leading spaces nor a plus sign. The whole
// word has to be used up: "12x" stops at the x and is refused, as are an empty word and a value
// too large for the type.
template <class Number>
std::optional<Number> WholeWordAs(std::string_view word) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::string Joined(Words words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

}  // namespace

std::optional<double> Number(std::string_view word) {
    const auto value = WholeWordAs<double>(word);
    // std::from_chars also reads "inf" and "nan", which must not get through as numbers.
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> Seconds(std::string_view word, std::string& why) {
    const auto seconds = Number(word);
    if (!seconds || *seconds < 0) {
        why = "expected a number of seconds, got " + Quoted(word);
        return std::nullopt;
    }
    return seconds;
}

std::optional<int> Count(std::string_view word, std::string& why) {
    const auto count = WholeWordAs<int>(word);
    // The sign is read and then refused here; a value beyond int has already failed in the
    // conversion.
    if (!count || *count < 0) {
        why = "expected a count (a whole number, 0 or more), got " + Quoted(word);
        return std::nullopt;
    }
    return count;
}

std::optional<std::uint32_t> Seed(std::string_view word, std::string& why) {
    // For an unsigned type the conversion takes no minus sign, and 4294967296 is out of range, so
    // no further check is needed.
    const auto seed = WholeWordAs<std::uint32_t>(word);
    if (!seed) {
        why = "expected a seed (a whole number from 0 to 4294967295), got " + Quoted(word);
        return std::nullopt;
    }
    return seed;
}

std::optional<std::chrono::year_month_day> Date(std::string_view word, std::string& why) {
    constexpr std::size_t kLength = 10;  // YYYY-MM-DD
    // The shape is checked first, so the fixed positions below lie inside the word and 2024-1-5 is
    // refused for its length.
    const bool shaped = word.size() == kLength && word[4] == '-' && word[7] == '-';
    const auto year = shaped ? WholeWordAs<int>(word.substr(0, 4)) : std::nullopt;
    const auto month = shaped ? WholeWordAs<unsigned>(word.substr(5, 2)) : std::nullopt;
    const auto day = shaped ? WholeWordAs<unsigned>(word.substr(8, 2)) : std::nullopt;
    if (year && month && day) {
        const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(*month),
                                               std::chrono::day(*day)};
        // Three good numbers may still name no real day: 2023-02-29 fails here.
        if (date.ok()) {
            return date;
        }
    }
    why = "expected a date YYYY-MM-DD, got " + Quoted(word);
    return std::nullopt;
}

std::optional<std::string> Single(Words words, std::string_view what, std::string& why) {
    if (words.size() != 1) {
        why = Expected(what, words);
        return std::nullopt;
    }
    return words.front();
}

bool None(Words words, std::string& why) {
    if (!words.empty()) {
        why = Expected("no arguments", words);
    }
    return words.empty();
}

// Looks only at the last two words. With the keyword "for", the words "a b for 3" give "3" and
// leave "a b"; without a match `words` stays as it was. Several options can be taken one after
// another, from the end backwards.
std::optional<std::string> TakeOption(Words& words, std::string_view keyword) {
    if (words.size() < 2 || words[words.size() - 2] != keyword) {
        return std::nullopt;
    }
    const std::string value = words.back();
    // Only the caller's view gets shorter; the strings behind it are untouched.
    words = words.first(words.size() - 2);
    return value;
}

// Gives, for example, "expected a seed, got '1 2'", or "got nothing" when there are no words.
std::string Expected(std::string_view what, Words got) {
    return "expected " + std::string(what) + ", got " +
           (got.empty() ? std::string("nothing") : Quoted(Joined(got)));
}

std::string Quoted(std::string_view text) {
    // Built piece by piece: GCC 12's optimiser warns falsely about "'" + string + "'".
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    return quoted;
}

// Writes two decimals and drops the zeros that add nothing: 2.50 becomes 2.5 and 3.00 becomes 3.
std::string NumberText(double seconds) {
    // Room for the widest double in fixed notation.
    char text[330];
    const auto written =
        std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed, 2);
    std::string_view shown(text, written.ptr);
    // The decimal point stops the trimming, so 100.00 is cut to "100." and keeps the zeros of the
    // whole number; the point goes next.
    shown = shown.substr(0, shown.find_last_not_of('0') + 1);
    if (shown.back() == '.') {
        shown.remove_suffix(1);
    }
    return std::string(shown);
}

}  // namespace tovik::automation::arguments
