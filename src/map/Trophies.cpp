/*
 * Counts stars and cups afresh from the progress record at each call, with levels and locations
 * numbered from 1.
 */
#include "map/Trophies.h"

#include "app/ProgressManager.h"

namespace rivet {
namespace {

void count(Trophies& trophies, int location, int lastLevel) {
  auto& pack = progress().levels().Pack(location);
  for (int level = 1; level <= lastLevel; ++level) {
    trophies.stars += pack.Level(level).isMissionWin;
    trophies.cups += pack.Level(level).isFirstPlace;
  }
}

} // namespace

Trophies Trophies::ofLocation(int location) {
  Trophies trophies;
  count(trophies, location, kLevelsPerLocation);
  return trophies;
}

Trophies Trophies::total() {
  Trophies trophies;
  for (int location = 1; location <= kLocationCount; ++location)
    count(trophies, location, kCountedLevels);
  return trophies;
}

// A level can give one star and one cup, hence the two: over thirteen levels, 7 stars and 6 cups
// make 1300 / 26 = 50.
int Trophies::percentOfLocation() const { return 100 * (stars + cups) / (2 * kLevelsPerLocation); }

} // namespace rivet
