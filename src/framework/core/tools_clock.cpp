/*
 * Reads the engine's wall and run clocks and turns second counts from year one into calendar
 * dates. The date questions and the full time text go through the same conversion, so they agree
 * on where a day begins.
 */
#include <fmt/format.h>

#include "framework/core/tools.h"
#include "platform/core/engine.h"

namespace {

struct CivilDate {
    int64_t year;
    int month;
    int day;
};

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kDaysFromYearOneTo1970 = 719162;

// Rounds towards minus infinity where C++ division rounds towards zero: -1 second over 86400 gives
// day -1, not day 0.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The proleptic Gregorian date of a day counted from 1970-01-01.
CivilDate civilFromDays(int64_t z) {
    // Moves day 0 to 0000-03-01, so each counted year starts in March and a leap day falls at its
    // end. Day 0 of 1970 becomes 719468: era 4, year 369 of the era, day 306, month index 10,
    // which comes out as 1 January 1970.
    z += 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the counted year that began the March before, hence the extra
    // one.
    return {yoe + era * 400 + (month <= 2), month, day};
}

CivilDate dateOfSecondsSinceYearOne(int64_t seconds) {
    return civilFromDays(floorDiv(seconds, kSecondsPerDay) - kDaysFromYearOneTo1970);
}

}  // namespace

int64_t Tools::nowMillisecond() { return platform::Engine::current().clock().msSinceYearOne(); }

int64_t Tools::nowSecond() { return platform::Engine::current().clock().msSinceYearOne() / 1000; }

int64_t Tools::runMillisecond() { return platform::Engine::current().runClock().msSinceYearOne(); }

int64_t Tools::runSecond() { return runMillisecond() / 1000; }

bool Tools::isOneDay(int64_t sec1, int64_t sec2) {
    auto a = dateOfSecondsSinceYearOne(sec1);
    auto b = dateOfSecondsSinceYearOne(sec2);
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

bool Tools::isArrivedDay(int year, int month, int day) {
    auto today = dateOfSecondsSinceYearOne(nowSecond());
    if (year < today.year) return true;
    if (year != today.year) return false;
    if (month < today.month) return true;
    return month == today.month && day <= today.day;
}

std::string Tools::formatFullTime() {
    // The clock is read once, so date and time of day cannot come from two sides of midnight.
    int64_t seconds = nowSecond();
    auto date = dateOfSecondsSinceYearOne(seconds);
    int64_t inDay = seconds - floorDiv(seconds, kSecondsPerDay) * kSecondsPerDay;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.year, date.month, date.day, inDay / 3600,
                       inDay / 60 % 60, inDay % 60);
}
