#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "src/automation/Language.h"

// Reading the arguments of commands and conditions, with the messages a script's author sees
// when they are wrong.
namespace tovik::automation::arguments {

// The whole word as a finite number; "3", "-0.5" and "1e3" are numbers, "3s" is not.
std::optional<double> Number(std::string_view word);
std::optional<double> Seconds(std::string_view word, std::string& why);
// A whole number, 0 or more.
std::optional<int> Count(std::string_view word, std::string& why);

// A seed for the app's random draws: a whole number that fits 32 bits unsigned.
std::optional<std::uint32_t> Seed(std::string_view word, std::string& why);
// A date of the calendar written YYYY-MM-DD.
std::optional<std::chrono::year_month_day> Date(std::string_view word, std::string& why);

// The one word `words` should hold, described as `what` ("an object path") when it does not.
std::optional<std::string> Single(Words words, std::string_view what, std::string& why);
// Whether `words` is empty, with why not.
bool None(Words words, std::string& why);

// The parser of a command (or another item) that takes no arguments.
template <class Made, class Item = Command>
Parsed<Item> ParseWithoutArguments(Words words, const Language&) {
    std::string why;
    if (!None(words, why)) {
        return ParseError{why};
    }
    return std::make_unique<Made>();
}

// Takes a trailing "KEYWORD VALUE" pair ("within 5", "count 2") off `words`, giving the value.
std::optional<std::string> TakeOption(Words& words, std::string_view keyword);

// "expected <what>, got 'the words'" (or "got nothing").
std::string Expected(std::string_view what, Words got);
std::string Quoted(std::string_view text);
// Seconds and volumes for messages: at most two decimals, no trailing zeros ("10", "0.42").
std::string NumberText(double seconds);

}  // namespace tovik::automation::arguments
