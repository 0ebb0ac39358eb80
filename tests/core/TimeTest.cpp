/*
 * Checks how times are printed and read as UTC, and compares the 64-bit calendar functions with
 * those of the system. The fixture first sets a time zone with daylight saving, so a function that
 * mixes up local time and UTC gives a wrong hour.
 */
#include <stdlib.h>
#include <time.h>

#include <limits>

#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

// Every test here runs in a zone that is neither UTC nor constant.
class Time : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The rule is spelled out, so no time zone database is needed. Clocks change on the second
    // Sunday in March and the first in November.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
  }
};

// Includes the weekday and the day of the year, so a comparison of two texts covers these derived
// fields too.
std::string show(const std::tm* fields) {
  char text[64];
  std::strftime(text, sizeof text, "%F %T %w %j", fields);
  return text;
}

TEST_F(Time, Prints) {
  // A negative time counts as a 32-bit value that wrapped: -1 becomes 2^32 - 1 and is printed one
  // second before 4294967296. A time whose year does not fit gives an empty text.
  const std::pair<std::time_t, const char*> cases[] = {
      {0, "1970-01-01T00:00:00.0Z"},
      {1709647629, "2024-03-05T14:07:09.0Z"},
      {2147483648, "2038-01-19T03:14:08.0Z"},
      {-1, "2106-02-07T06:28:15.0Z"},
      {4294967296, "2106-02-07T06:28:16.0Z"},
      {253402300799, "9999-12-31T23:59:59.0Z"},
      {std::numeric_limits<std::time_t>::max(), ""},
  };
  DOM_Document doc = DOM_Document::createDocument();
  for (const auto& [time, text] : cases) {
    EXPECT_EQ(EppUtil::createTextNode(doc, time).getNodeValue(), text);
    EXPECT_EQ(EppUtil::createTextNode(doc, time, true).getNodeValue(),
              std::string(text).substr(0, 10));
  }
}

TEST_F(Time, Reads) {
  // The offset +02:00 is ignored, missing seconds count as 0, and dates before 1970 stay negative.
  // Unreadable input gives 0, which a caller cannot tell from the epoch.
  const std::pair<const char*, std::time_t> cases[] = {
      {"2024-03-05T14:07:09.0Z", 1709647629},
      {"2024-03-05T14:07:09+02:00", 1709647629},
      {"2024-03-05T14:07", 1709647620},
      {"2024-03-05", 1709596800},
      {"9999-12-31T23:59:59Z", 253402300799},
      {"1969-12-27", -432000},
      {nullptr, 0},
      {"", 0},
      {"soon", 0},
      {"2024-03", 0},
      {"2024-13-05", 0},
      {"2024-03-45", 0},
  };
  for (const auto& [text, time] : cases)
    EXPECT_EQ(EppUtil::getDate(text, false), time) << testing::PrintToString(text);
  EXPECT_EQ(EppUtil::getDate("2024-03-05T14:07:09.0Z", true), 1709596800);
}

TEST_F(Time, CalendarAgreesWithTheSystems) {
  // Covers roughly the years 1336 to 2603. The step is a little over 14 days and no whole number
  // of hours, so the time of day shifts as well.
  for (std::int64_t count = -20'000'000'000; count < 20'000'000'000; count += 1'234'567) {
    std::tm ours{};
    std::tm theirs{};
    const std::time_t time = count;
    ASSERT_EQ(show(gmtime64_r(&count, &ours)), show(gmtime_r(&time, &theirs)));
    // A wrong weekday shows that mktime64 works it out itself. It also has to read the fields as
    // UTC to arrive at the same count.
    ours.tm_wday = -1;
    ASSERT_EQ(mktime64(&ours), count);
    ASSERT_EQ(ours.tm_wday, theirs.tm_wday);
  }
}

TEST_F(Time, LocalTimeAfter2037TakesThatYearsOffset) {
  // Noon UTC becomes 08:00, the summer offset of four hours.
  const std::int64_t summer = 4118126400;  // 2100-07-01T12:00:00Z
  std::tm fields{};
  EXPECT_EQ(show(localtime64_r(&summer, &fields)), "2100-07-01 08:00:00 4 182");
  EXPECT_GT(fields.tm_isdst, 0);
}

TEST_F(Time, PivotsAroundNow) {
  const std::time_t now = 2'000'000'000;
  const std::time_t unsetClock = 5;
  const std::int64_t wrapped = -1'000'000'000;
  const std::int64_t epoch = 0;
  EXPECT_EQ(pivot_time_t(nullptr, &wrapped), wrapped);
  // The value lies more than 2^31 seconds before now, so 2^32 is added: -1,000,000,000 +
  // 4,294,967,296 = 3,294,967,296. Zero is only 2,000,000,000 away and stays.
  EXPECT_EQ(pivot_time_t(&now, &wrapped), 3'294'967'296);
  // Measured from 5 the value would be near enough to stay, but a clock that early is not used as
  // the pivot.
  EXPECT_EQ(pivot_time_t(&unsetClock, &wrapped), 3'294'967'296);
  EXPECT_EQ(pivot_time_t(&now, &epoch), 0);

  const std::time_t time = wrapped;
  std::tm fields{};
  EXPECT_EQ(show(pivotal_gmtime_r(&now, &time, &fields)), "2074-05-31 04:41:36 4 151");
  EXPECT_EQ(show(pivotal_localtime_r(&now, &time, &fields)), "2074-05-31 00:41:36 4 151");
}

}  // namespace
}  // namespace epp::test
