#pragma once

namespace tovik {

// A month of the calendar, which is all a child's age is measured in.
struct CalendarMonth {
    int year = 0;
    int month = 0;  // 1-12
};

// Today's month by the device's local date.
CalendarMonth LocalCalendarMonth();

}  // namespace tovik
