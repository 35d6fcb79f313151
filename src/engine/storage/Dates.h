#pragma once

#include "engine/core/WallClock.h"

#include <optional>
#include <string>
#include <string_view>

namespace rivet {

// Dates as text, the same in every locale. A pattern is made of yyyy, MM, dd, HH (0-23), hh (1-12), mm, ss and
// tt (AM or PM); a single letter stands for a number without its leading zero; all else stands for itself.

/// Stands for "never": more time has passed since it than any period lasts.
inline constexpr DateTime kEarliestDate{std::chrono::local_days(std::chrono::year(1) / 1 / 1)};

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

/// The form of most stored time stamps. The day comes before the month.
inline constexpr std::string_view kStampPattern = "yyyy.dd.MM HH:mm:ss";

std::string formatDate(DateTime date, std::string_view pattern);

/// Nothing unless the whole text fits and names a real date. A pattern without a year takes that of `yearOf`.
std::optional<DateTime> parseDate(std::string_view text, std::string_view pattern, DateTime yearOf = kEarliestDate);

/// The general date-and-time text, such as "2026-03-02 12:00:00".
std::string formatGeneralDate(DateTime date);
/// Also reads the usual day-first and month-first forms.
std::optional<DateTime> parseGeneralDate(std::string_view text);

/// Whole seconds as a time of day, for countdowns ("mm:ss", "HH:mm:ss"). Less than none shows as none.
std::string formatSeconds(double seconds, std::string_view pattern);

/// Midnights passed between the two.
int calendarDaysBetween(DateTime earlier, DateTime later);

/// A century at most either way, so that no input overflows.
DateTime addSeconds(DateTime date, double seconds);

} // namespace rivet
