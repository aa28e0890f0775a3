/*
 * Turns typed text into a birth date and decides whether it makes someone old enough. ParseField
 * reads one field, Corrected pulls month and day into range, BirthdateOf refuses what is still not
 * a real date, and HasTurned compares the birthday with today. IsAdult joins the last two and does
 * not correct first. Nothing is stored between calls, and today is passed in, so only LocalToday
 * depends on the clock.
 */
#include "src/menus/AdultCheck.h"

#include <algorithm>
#include <charconv>

#include "src/profiles/CalendarMonth.h"

namespace tovik::adult_check {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

// A year that has 29 February, for a day typed before the year is.
constexpr year kLeapYear{2000};
// The last year the calendar arithmetic is asked about.
constexpr int kLastYear = 9999;

// The month must already be 1 to 12, which Corrected sees to by clamping it first. A year outside
// the range counts as unknown: February has 28 days for 2023 but 29 for a half-typed 20.
unsigned DaysIn(int monthNumber, std::optional<int> yearNumber) {
    const bool known = yearNumber && *yearNumber >= kEarliestBirthYear && *yearNumber <= kLastYear;
    const year inYear = known ? year{*yearNumber} : kLeapYear;
    const auto last = std::chrono::year_month_day_last{
        inYear, std::chrono::month_day_last{month{static_cast<unsigned>(monthNumber)}}};
    return static_cast<unsigned>(last.day());
}

}  // namespace

std::optional<int> ParseField(std::string_view text) {
    // The digit check is needed because from_chars would accept a leading minus sign.
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still be too large for an int, such as 99999999999, and then the field
    // counts as not a number.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

TypedDate Corrected(TypedDate typed) {
    if (typed.month) {
        typed.month = std::clamp(*typed.month, 1, 12);
    }
    if (typed.day) {
        // Uses the month as just corrected: month 13 and day 31 become 12 and 31, while month 2
        // and day 31 in 2023 become 2 and 28.
        const unsigned longest = typed.month ? DaysIn(*typed.month, typed.year) : 31;
        typed.day = std::clamp(*typed.day, 1, static_cast<int>(longest));
    }
    return typed;
}

std::optional<year_month_day> BirthdateOf(const TypedDate& typed, year_month_day today) {
    // Only the year is compared with today. A date later in the current year passes here, and
    // HasTurned then finds it too young.
    if (!typed.month || !typed.day || !typed.year || *typed.year < kEarliestBirthYear ||
        *typed.year > static_cast<int>(today.year())) {
        return std::nullopt;
    }
    // A negative number would become a large unsigned one in the casts below.
    if (*typed.month < 1 || *typed.day < 1) {
        return std::nullopt;
    }
    const year_month_day date{year{*typed.year}, month{static_cast<unsigned>(*typed.month)},
                              day{static_cast<unsigned>(*typed.day)}};
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

bool HasTurned(year_month_day birthdate, int years, year_month_day today) {
    year_month_day birthday{birthdate.year() + std::chrono::years{years}, birthdate.month(),
                            birthdate.day()};
    // With a real birthdate, only 29 February can stop being a date when the year changes. Born on
    // 29 February 2004, someone turns 18 on 1 March 2022.
    if (!birthday.ok()) {
        birthday = year_month_day{birthday.year(), std::chrono::March, day{1}};
    }
    return birthday <= today;
}

bool IsAdult(const TypedDate& typed, year_month_day today) {
    const std::optional<year_month_day> birthdate = BirthdateOf(typed, today);
    return birthdate && HasTurned(*birthdate, kAdultAge, today);
}

year_month_day LocalToday() {
    return LocalDate();
}

}  // namespace tovik::adult_check
