#pragma once

#include <chrono>
#include <optional>

namespace tovik {

// A month of the calendar, which is all a child's age is measured in.
struct CalendarMonth {
    int year = 0;
    int month = 0;  // 1-12
};

// Today by the device's local date, unless a run has fixed the date it takes for today.
std::chrono::year_month_day LocalDate();
// Fixes the date LocalDate gives (std::nullopt: the device's again), so that ages and birth
// dates check the same on any day a script or a test runs.
void FixLocalDate(std::optional<std::chrono::year_month_day> today);

// Today's month by LocalDate.
CalendarMonth LocalCalendarMonth();

}  // namespace tovik
