#pragma once

#include <cstdint>
#include <ctime>

namespace epp {

// Calendar functions on 64-bit counts of seconds since 1970-01-01T00:00:00 UTC, whatever the width
// of time_t. All are reentrant. Those that fill a `tm` return it, or null when the year doesn't
// fit.

/// Moves a 32-bit count that has wrapped past 2038 into the 136 years around `now`. A null `now`
/// leaves the count as it is.
std::int64_t pivot_time_t(const std::time_t* now, const std::int64_t* time);

/// The UTC broken-down time. The daylight-saving flag of `out` is left as it was.
std::tm* gmtime64_r(const std::int64_t* time, std::tm* out);
std::tm* pivotal_gmtime_r(const std::time_t* now, const std::time_t* time, std::tm* out);

/// The local broken-down time. A date after 2037 gets the offset of the same day in 2037.
std::tm* localtime64_r(const std::int64_t* time, std::tm* out);
std::tm* pivotal_localtime_r(const std::time_t* now, const std::time_t* time, std::tm* out);

/// The count of `fields` read as UTC. Sets their weekday and leaves the rest unnormalised.
std::int64_t mktime64(std::tm* fields);

/// The workers behind the functions above; `now` may be null.
std::tm* _gmtime64_r(const std::time_t* now, const std::int64_t* time, std::tm* out);
std::tm* _localtime64_r(const std::time_t* now, const std::int64_t* time, std::tm* out);

}  // namespace epp
