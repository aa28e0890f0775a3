/*
 * Gives today's date from the device's local time, or the date held in fixedDate, which is shared
 * by the whole process. LocalCalendarMonth goes through LocalDate, so a fixed date governs both.
 */
#include "src/profiles/CalendarMonth.h"

#include <ctime>

namespace tovik {
namespace {

std::optional<std::chrono::year_month_day> fixedDate;

}  // namespace

std::chrono::year_month_day LocalDate() {
    if (fixedDate) {
        return *fixedDate;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0: 124 and 0 mean January 2024.
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

void FixLocalDate(std::optional<std::chrono::year_month_day> today) {
    fixedDate = today;
}

CalendarMonth LocalCalendarMonth() {
    const std::chrono::year_month_day today = LocalDate();
    return {static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month()))};
}

}  // namespace tovik
