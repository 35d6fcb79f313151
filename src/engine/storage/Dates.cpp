/*
 * Turns dates into text and back by walking a pattern one run of equal characters at a time. Both
 * directions look up a run's letter in DateParts, so formatDate and parseDate share one pattern
 * language. split and join convert between a DateTime and those parts, and join refuses dates that
 * do not exist. The general and countdown functions are built on these.
 */
#include "engine/storage/Dates.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace rivet {

using namespace std::chrono;

namespace {

constexpr std::string_view kGeneralPattern = "yyyy-MM-dd HH:mm:ss";

/// With slashes, a twelve-hour clock goes with the month first; otherwise the day is tried first.
constexpr std::string_view kGeneralPatternsRead[] = {kGeneralPattern,    "M/d/yyyy h:mm:ss tt", "d/M/yyyy h:mm:ss tt",
                                                     "d/M/yyyy H:mm:ss", "M/d/yyyy H:mm:ss",    "d.M.yyyy H:mm:ss",
                                                     "d-M-yyyy H:mm:ss", "yyyy/M/d H:mm:ss",    "yyyy-M-dTH:mm:ss"};

struct DateParts {
  // The defaults stand in for whatever a pattern leaves out: "05:30" read with "mm:ss" becomes
  // five and a half minutes past midnight on 1 January.
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  /// Null for a letter that stands for no number.
  int* of(char letter) {
    switch (letter) {
    case 'y':
      return &year;
    case 'M':
      return &month;
    case 'd':
      return &day;
    case 'H':
    // Both clocks share one field, which holds 0 to 23 once "tt" has been handled.
    case 'h':
      return &hour;
    case 'm':
      return &minute;
    case 's':
      return &second;
    default:
      return nullptr;
    }
  }
};

DateParts split(DateTime date) {
  // Rounding down matters before 1970, where a plain cast would go towards zero: one second before
  // the epoch has to fall on 31 December 1969.
  const local_days midnight = floor<days>(date);
  const year_month_day calendar(midnight);
  const hh_mm_ss clock(floor<seconds>(date - midnight));
  return {int(calendar.year()),       int(unsigned(calendar.month())), int(unsigned(calendar.day())),
          int(clock.hours().count()), int(clock.minutes().count()),    int(clock.seconds().count())};
}

std::optional<DateTime> join(const DateParts& parts) {
  const year_month_day calendar = year(parts.year) / parts.month / parts.day;
  // ok() refuses days such as 30 February but accepts the year 0, hence the check of the year.
  if (!calendar.ok() || parts.year < 1 || parts.hour > 23 || parts.minute > 59 || parts.second > 59)
    return std::nullopt;
  return local_days(calendar) + hours(parts.hour) + minutes(parts.minute) + seconds(parts.second);
}

/// Takes the run of equal characters at the front of the pattern.
std::string_view takeRun(std::string_view& pattern) {
  // The pattern must not be empty. If the run reaches its end, the search finds nothing and substr
  // takes all that is left.
  const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
  pattern.remove_prefix(run.size());
  return run;
}

bool takeText(std::string_view& text, std::string_view expected) {
  const bool found = text.starts_with(expected);
  if (found)
    text.remove_prefix(expected.size());
  return found;
}

bool takeNumber(std::string_view& text, std::size_t width, int& number) {
  // The width is the least number of digits, and two are allowed even for a single letter: "d"
  // reads both "7" and "17", "dd" needs two and "yyyy" exactly four.
  const std::size_t most = std::min(std::max<std::size_t>(width, 2), text.size());
  std::size_t digits = 0;
  for (number = 0; digits < most && text[digits] >= '0' && text[digits] <= '9'; ++digits)
    number = number * 10 + (text[digits] - '0');
  text.remove_prefix(digits);
  return digits >= width;
}

} // namespace

std::string formatDate(DateTime date, std::string_view pattern) {
  DateParts parts = split(date);
  std::string text;
  while (!pattern.empty()) {
    const std::string_view run = takeRun(pattern);
    // On the twelve-hour clock, 0 becomes 12, 12 stays 12 and 13 becomes 1. The run's length is
    // only a minimum width, so "M" still writes 11 in full.
    if (const int* number = parts.of(run.front()))
      text += fmt::format("{:0{}}", run.front() == 'h' ? (*number + 11) % 12 + 1 : *number, run.size());
    else if (run == "tt")
      text += parts.hour < 12 ? "AM" : "PM";
    else
      text += run;
  }
  return text;
}

std::optional<DateTime> parseDate(std::string_view text, std::string_view pattern, DateTime yearOf) {
  DateParts parts{.year = split(yearOf).year};
  while (!pattern.empty()) {
    const std::string_view run = takeRun(pattern);
    if (int* number = parts.of(run.front())) {
      if (!takeNumber(text, run.size(), *number))
        return std::nullopt;
    } else if (run == "tt") {
      // Converts the hour read so far, so "tt" has to come after the hour in a pattern. 12 AM
      // becomes 0, 12 PM stays 12 and 3 PM becomes 15.
      const bool afternoon = takeText(text, "PM");
      if (parts.hour > 12 || (!afternoon && !takeText(text, "AM")))
        return std::nullopt;
      parts.hour = parts.hour % 12 + (afternoon ? 12 : 0);
    } else if (!takeText(text, run)) {
      return std::nullopt;
    }
  }
  return text.empty() ? join(parts) : std::nullopt;
}

std::string formatGeneralDate(DateTime date) { return formatDate(date, kGeneralPattern); }

// The first pattern that fits wins, so their order settles doubtful dates. "3/4/2026 10:00:00" is
// 3 April, while "3/14/2026 10:00:00" has no month 14 and falls through to 14 March.
std::optional<DateTime> parseGeneralDate(std::string_view text) {
  for (const std::string_view pattern : kGeneralPatternsRead)
    if (const auto date = parseDate(text, pattern))
      return date;
  return std::nullopt;
}

std::string formatSeconds(double seconds, std::string_view pattern) {
  // The seconds are counted from a midnight, and units that the pattern lacks are dropped: 3725
  // seconds as "mm:ss" gives "02:05".
  return formatDate(addSeconds(kEarliestDate, std::floor(std::max(seconds, 0.0))), pattern);
}

int calendarDaysBetween(DateTime earlier, DateTime later) {
  // Two minutes from 23:59 to 00:01 count as one day. The result is negative when the dates are
  // swapped.
  return int((floor<days>(later) - floor<days>(earlier)).count());
}

DateTime addSeconds(DateTime date, double seconds) {
  constexpr double kCentury = duration<double>(years(100)).count();
  // The clamp comes before the rounding, because a double too large for the integer type has no
  // defined conversion.
  return date + round<milliseconds>(duration<double>(std::clamp(seconds, -kCentury, kCentury)));
}

} // namespace rivet
