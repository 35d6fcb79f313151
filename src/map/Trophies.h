#pragma once

namespace rivet {

/// Missions won and first places.
struct Trophies {
  /// The map's counters leave out each location's last arena.
  static constexpr int kCountedLevels = 12;

  int stars = 0;
  int cups = 0;

  /// Over all thirteen levels.
  static Trophies ofLocation(int location);
  /// Over the counted levels of every location.
  static Trophies total();

  /// Of all that one location holds, rounded down.
  int percentOfLocation() const;
};

} // namespace rivet
