#pragma once

#include "app/config/ConfigSettings.h"
#include "engine/core/WallClock.h"

#include <optional>

namespace rivet {

/// One line of an FTP folder's listing in the Unix long format. Any other line leaves every field empty.
struct ConfigSettings::FTPListDetail {
  std::string Dir; ///< "-", "l" or "d".
  std::string Permission;
  std::string Filecode;
  std::string Owner;
  std::string Group;
  int Size = 0;
  std::string Month;
  std::string Day;
  std::string YearTime; ///< A year or, for a file of this year, "hh:mm".
  std::string Name;
  /// A line does not name its folder, so this is for whoever asked for the listing to fill in.
  std::string FullPath;

  explicit FTPListDetail(std::string_view line);

  bool IsDirectory() const { return Dir == "d" || Dir == "D"; }
  /// Nothing when the fields name no real date.
  std::optional<DateTime> Date() const;
  std::string ToString() const;
};

} // namespace rivet
