#pragma once

#include <chrono>
#include <optional>
#include <string_view>

// The date rule of the adult check in front of the links that leave the app.
namespace tovik::adult_check {

// The age, in whole years, that opens a link.
inline constexpr int kAdultAge = 18;
// No one older is still typing in a birth date; an earlier year is a slip of the keyboard.
inline constexpr int kEarliestBirthYear = 1900;

// A birth date as typed: each field a number, or none when it is empty or not a number.
struct TypedDate {
    std::optional<int> month;
    std::optional<int> day;
    std::optional<int> year;

    friend bool operator==(const TypedDate&, const TypedDate&) = default;
};

// Plain decimal digits only; none for an empty text, a sign or anything else.
std::optional<int> ParseField(std::string_view text);

// What the fields should read once edited: the month held to 1..12 and the day to 1..the
// length of that month (29 for February while the year is unknown). The year is left as it is,
// so that an implausible year is refused rather than quietly replaced by one that passes.
TypedDate Corrected(TypedDate typed);

// The typed date when it is a real calendar date with a year from kEarliestBirthYear to
// today's year; none otherwise.
std::optional<std::chrono::year_month_day> BirthdateOf(const TypedDate& typed,
                                                       std::chrono::year_month_day today);

// Whether someone born on `birthdate` is at least `years` old on `today`. A birthday on
// 29 February comes on 1 March in the years without one.
bool HasTurned(std::chrono::year_month_day birthdate, int years, std::chrono::year_month_day today);

// BirthdateOf and HasTurned kAdultAge together.
bool IsAdult(const TypedDate& typed, std::chrono::year_month_day today);

// Today on the device's clock, in its time zone, or the date a run fixed (LocalDate).
std::chrono::year_month_day LocalToday();

}  // namespace tovik::adult_check
