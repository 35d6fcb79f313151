#include "app/config/FTPListDetail.h"

#include "engine/core/World.h"
#include "engine/storage/Dates.h"

#include <fmt/core.h>

#include <charconv>
#include <regex>

namespace rivet {
namespace {

constexpr const char* kLinePattern =
    R"(([\-ld])([\-rwx]{9})\s+(\d+)\s+(\w+)\s+(\w+)\s+(\d+)\s+(\w{3})\s+(\d{1,2})\s+([\d:]{4,5})\s+(.*)\r?)";
/// The matcher recurses for each character, so a server must not be able to hand it an endless line.
constexpr std::size_t kLongestLine = 1024;
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

ConfigSettings::FTPListDetail::FTPListDetail(std::string_view line) {
  static const std::regex pattern(kLinePattern);
  std::cmatch match;
  if (line.size() > kLongestLine || !std::regex_match(line.data(), line.data() + line.size(), match, pattern))
    return;
  std::string size;
  for (std::size_t group = 1;
       std::string * field : {&Dir, &Permission, &Filecode, &Owner, &Group, &size, &Month, &Day, &YearTime, &Name})
    *field = match[group++];
  std::from_chars(size.data(), size.data() + size.size(), Size);
}

std::optional<DateTime> ConfigSettings::FTPListDetail::Date() const {
  const std::string day = fmt::format("{}.{}", Day, std::ranges::find(kMonths, Month) - kMonths.begin() + 1);
  const std::string whole = fmt::format("{} {}", day, YearTime);
  if (YearTime.find(':') == std::string::npos)
    return parseDate(whole, "d.M yyyy");
  const std::optional<DateTime> timed = parseDate(whole, "d.M H:m", world().now());
  return timed ? timed : parseDate(day, "d.M", world().now());
}

std::string ConfigSettings::FTPListDetail::ToString() const {
  const std::optional<DateTime> date = Date();
  return fmt::format("{0} {1} {2} {3} {4} {5} {6} {7}", Dir, Permission, Filecode, Owner, Group, Size,
                     date ? formatDate(*date, "yyyy-MM-dd") : "", Name);
}

} // namespace rivet
