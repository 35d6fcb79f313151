/*
 * Pins down how dates are written and read by pattern, which texts are refused, and how the
 * general form settles the order of day and month.
 */
#include "engine/storage/Dates.h"

#include <gtest/gtest.h>

namespace rivet {
namespace {

using namespace std::chrono;

constexpr local_days kDay = local_days(2026y / March / 4);

TEST(DatesTest, PatternsAreWrittenAndReadBack) {
  const struct {
    DateTime date;
    // The stamp pattern puts the day before the month, so 4 March reads 2026.04.03. A pattern
    // without a year takes it from the day passed to parseDate.
    std::string_view pattern, text;
  } cases[] = {{kDay + 17h + 5min + 9s, kStampPattern, "2026.04.03 17:05:09"},
               {kDay + 30min, "yyyy.MM.dd hh:mm:ss tt", "2026.03.04 12:30:00 AM"},
               {kDay + 12h, "yyyy.MM.dd hh:mm:ss tt", "2026.03.04 12:00:00 PM"},
               {kDay + 10h, "dd.MM HH:mm:ss", "04.03 10:00:00"},
               {kEarliestDate, "yyyy.MM.dd", "0001.01.01"}};
  for (const auto& [date, pattern, text] : cases) {
    EXPECT_EQ(formatDate(date, pattern), text);
    EXPECT_EQ(parseDate(text, pattern, kDay), date) << text;
  }
  // Fractions are cut off, not rounded, and negative times count as zero.
  EXPECT_EQ(formatSeconds(61.9, "mm:ss"), "01:01");
  EXPECT_EQ(formatSeconds(-5, "mm:ss"), "00:00");
}

TEST(DatesTest, WhatIsNoDateIsRefused) {
  // Among these are a month 30, a month 13, an hour 24, single digits, a trailing space and a
  // missing time.
  for (const char* text : {"", "2026.30.02 10:00:00", "2026.04.13 10:00:00", "2026.04.03 24:00:00", "2026.4.3 10:00:00",
                           "2026.04.03 10:00:00 ", "2026.04.03"})
    EXPECT_FALSE(parseDate(text, kStampPattern)) << text;
}

TEST(DatesTest, TheGeneralFormIsReadInTheUsualOrders) {
  const DateTime date = kDay + 15h;
  for (const std::string& text : std::vector<std::string>{formatGeneralDate(date), "3/4/2026 3:00:00 PM",
                                                          "04.03.2026 15:00:00", "04/03/2026 15:00:00"})
    EXPECT_EQ(parseGeneralDate(text), date) << text;
  // There is no month 24, so this one is read month first, unlike 04/03/2026 above.
  EXPECT_EQ(parseGeneralDate("03/24/2026 15:00:00"), date + days(20));
}

} // namespace
} // namespace rivet
