/*
 * Converts between counts of seconds and calendar fields by integer arithmetic on day numbers,
 * where day 0 is 1970-01-01. _gmtime64_r splits a count and mktime64 puts one together, both
 * relying on startOfYear. Local time takes only the zone offset from the C library and sends the
 * shifted count back through the UTC path. gmtime64_r and localtime64_r give the workers a null
 * `now`, which turns pivoting off.
 */
#include "epp/core/Time64.hpp"

#include <algorithm>
#include <utility>

namespace epp {
namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86400;
constexpr std::int64_t DAYS_PER_400_YEARS = 146097;
constexpr int TM_YEAR_BASE = 1900;

// The lengths of the months, then the days before each month; a common year, then a leap year.
constexpr int days[4][13] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 0},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 0},
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// Rounds down, for a positive `b`, where C++ division rounds towards zero. Second -1 thus falls on
// day -1, and floorMod makes it second 86399 of that day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0); }
int floorMod(std::int64_t a, std::int64_t b) { return static_cast<int>((a % b + b) % b); }

bool isLeap(std::int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::int64_t leapYearsThrough(std::int64_t year) {
  return floorDiv(year, 4) - floorDiv(year, 100) + floorDiv(year, 400);
}

// Days from 1970-01-01 to the first of January of `year`.
std::int64_t startOfYear(std::int64_t year) {
  // A leap day counts from the year after it: 1973 gives 3 * 365 + 478 - 477 = 1096.
  return (year - 1970) * 365 + leapYearsThrough(year - 1) - leapYearsThrough(1969);
}

// 1970-01-01 was a Thursday.
int weekdayOf(std::int64_t day) { return floorMod(day + 4, 7); }

}  // namespace

std::int64_t pivot_time_t(const std::time_t* now, const std::int64_t* time) {
  constexpr std::int64_t HALF_RANGE = std::int64_t{1} << 31;
  constexpr std::int64_t EARLIEST_CREDIBLE_NOW = 1106500000;  // January 2005
  if (!now) return *time;
  // With `now` at 1700000000 the threshold below is -447483648, so -2147483648 becomes 2147483648,
  // in January 2038. With a clock before 2005 the threshold is -1: -2 moves to 4294967294 while -1
  // stays.
  const std::int64_t centre = *now < EARLIEST_CREDIBLE_NOW ? HALF_RANGE - 1 : *now;
  return *time < centre - HALF_RANGE ? *time + 2 * HALF_RANGE : *time;
}

std::tm* _gmtime64_r(const std::time_t* now, const std::int64_t* time, std::tm* out) {
  const std::int64_t count = pivot_time_t(now, time);
  const std::int64_t day = floorDiv(count, SECONDS_PER_DAY);

  // The mean length of a year gives an estimate that is one off at most.
  std::int64_t year = 1970 + floorDiv(day * 400, DAYS_PER_400_YEARS) + 1;
  while (startOfYear(year) > day) --year;
  // Tested before `out` is touched, so a null result leaves it unchanged.
  if (!std::in_range<int>(year - TM_YEAR_BASE)) return nullptr;

  out->tm_year = static_cast<int>(year - TM_YEAR_BASE);
  out->tm_yday = static_cast<int>(day - startOfYear(year));
  out->tm_wday = weekdayOf(day);

  const auto& lengths = days[isLeap(year)];
  out->tm_mon = 0;
  // Starts as the day of the year and loses one month's length at a time: in a leap year 60
  // becomes 29, which fits February.
  out->tm_mday = out->tm_yday + 1;
  while (out->tm_mday > lengths[out->tm_mon]) out->tm_mday -= lengths[out->tm_mon++];

  const int second = floorMod(count, SECONDS_PER_DAY);
  out->tm_hour = second / 3600;
  out->tm_min = second / 60 % 60;
  out->tm_sec = second % 60;
  return out;
}

std::int64_t mktime64(std::tm* fields) {
  // Months outside 0 to 11 carry into the year: 14 is March of the next one, -1 December of the
  // one before. Days and times may be out of range too, since they are simply added.
  const std::int64_t year = floorDiv(fields->tm_mon, 12) + fields->tm_year + TM_YEAR_BASE;
  const int beforeMonth = days[2 + isLeap(year)][floorMod(fields->tm_mon, 12)];
  const std::int64_t day = startOfYear(year) + beforeMonth + fields->tm_mday - 1;
  fields->tm_wday = weekdayOf(day);
  return ((day * 24 + fields->tm_hour) * 60 + fields->tm_min) * 60 + fields->tm_sec;
}

std::tm* _localtime64_r(const std::time_t* now, const std::int64_t* time, std::tm* out) {
  std::tm sample{};
  if (!_gmtime64_r(now, time, &sample)) return nullptr;
  // Keeps later moments below the 2038 limit of a 32-bit time_t. 29 February 2040 is looked up as
  // 1 March 2037, since mktime64 carries the day over.
  sample.tm_year = std::min(sample.tm_year, 2037 - TM_YEAR_BASE);

  const auto moment = static_cast<std::time_t>(mktime64(&sample));
  std::tm local{};
  std::tm utc{};
  if (!localtime_r(&moment, &local) || !gmtime_r(&moment, &utc)) return nullptr;

  // Both are read as UTC, so their difference is the zone offset, daylight saving included: 13:00
  // local against 12:00 UTC gives 3600.
  const std::int64_t shifted = *time + (mktime64(&local) - mktime64(&utc));
  // _gmtime64_r doesn't set this flag, so the value survives the last call.
  out->tm_isdst = local.tm_isdst;
  return _gmtime64_r(now, &shifted, out);
}

std::tm* gmtime64_r(const std::int64_t* time, std::tm* out) {
  return _gmtime64_r(nullptr, time, out);
}

std::tm* localtime64_r(const std::int64_t* time, std::tm* out) {
  return _localtime64_r(nullptr, time, out);
}

std::tm* pivotal_gmtime_r(const std::time_t* now, const std::time_t* time, std::tm* out) {
  const std::int64_t wide = *time;
  return _gmtime64_r(now, &wide, out);
}

std::tm* pivotal_localtime_r(const std::time_t* now, const std::time_t* time, std::tm* out) {
  const std::int64_t wide = *time;
  return _localtime64_r(now, &wide, out);
}

}  // namespace epp
