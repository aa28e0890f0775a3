#include "src/profiles/CalendarMonth.h"

#include <ctime>

namespace tovik {

CalendarMonth LocalCalendarMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1};
}

}  // namespace tovik
