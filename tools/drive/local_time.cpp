/*
 * Splits local milliseconds into a day number and a time of day, then works out the date with
 * integers alone.
 */
#include "drive/local_time.h"

#include <fmt/format.h>

namespace drive {

std::string formatLocalTime(int64_t localWallMs) {
    constexpr int64_t kMsPerDay = 86'400'000;
    int64_t days = localWallMs / kMsPerDay;
    int64_t msOfDay = localWallMs % kMsPerDay;
    // Division truncates towards zero: -1 ms gives day 0 with -1 left, which becomes day -1 at
    // 23:59:59.
    if (msOfDay < 0) {
        msOfDay += kMsPerDay;
        --days;
    }
    // Days to a proleptic Gregorian date, in 400-year eras that start on 1 March.
    int64_t z = days + 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t dayOfEra = z - era * 146097;
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // For 2026-01-05 dayOfYear is 310, counted from 1 March 2025: shiftedMonth is 10, day 5, month
    // 1, and the year goes up by one.
    int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    int64_t seconds = msOfDay / 1000;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, seconds / 3600, seconds / 60 % 60,
                       seconds % 60);
}

}  // namespace drive
