/*
 * Supplies the local date from the system clock or from a fixed day, and works out weekdays by
 * arithmetic alone, without the C library.
 */
#include "core/DeviceDate.h"

#include <ctime>

namespace qv {

DeviceDay SystemDate::today() {
    std::time_t t = std::time(nullptr);
    // The C library counts years from 1900 and months from 0; its weekday already has Sunday as 0.
    std::tm tm{};
    localtime_r(&t, &tm);
    return DeviceDay{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday};
}

FixedDate::FixedDate(int year, int month, int day) : day_{year, month, day, dayOfWeek(year, month, day)} {}

int dayOfWeek(int year, int month, int day) {
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 1 || month > 12) return 0;
    // January and February count with the year before, so a leap day affects only later months.
    // March 20, 2026 sums to 2026 + 506 - 20 + 5 + 2 + 20 = 2539, and 2539 % 7 is 5, a Friday.
    if (month < 3) year -= 1;
    int w = (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
    return w < 0 ? w + 7 : w;
}

}  // namespace qv
