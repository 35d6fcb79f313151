#pragma once

#include <string>

namespace rivet {

/// A truck's strengths as the cards and the garage print them, with the upgrades that it has now.
struct TruckFigures {
  int engine = 0;
  int rockets = 0;
  int turbo = 0;
  int health = 0;
  int ram = 0;
  /// Which rocket its launcher shows, and how many at a time.
  int rocketKind = 0;
  int rocketCount = 0;

  static TruckFigures of(int truck);
};

std::string rocketIcon(int kind, int count);

} // namespace rivet
