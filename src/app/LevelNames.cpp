#include "app/LevelNames.h"

#include "app/ProgressManager.h"

#include <fmt/core.h>

namespace rivet {
namespace {

/// The location's place in the numbering, from 0.
int placeOf(int location) {
  if (location == kTournamentLocation)
    return kLocationCount - 1;
  return location > kTournamentLocation ? location - 2 : location - 1;
}

} // namespace

std::string levelLabel(int location, int level) {
  if (level <= kBossLevel)
    return std::to_string(placeOf(location) * kBossLevel + level);
  return fmt::format("{}{}", char('A' + placeOf(location)), level - kBossLevel);
}

std::string activeLevelLabel() { return levelLabel(progress().levels().active_pack, progress().levels().active_level); }

std::string locationNameKey(int location) {
  constexpr std::array kKeys{"EGYPT", "POMPEI", "ANTARCTICA", "TRANSYLVANIA", "NEMESIS", "NECROPOLIS"};
  static_assert(kKeys.size() == kLocationCount, "a name for each location");
  return kKeys.at(std::size_t(location - 1));
}

std::string truckNameKey(int truck) {
  constexpr std::array kKeys{"MONSTRO", "PREDATOR", "ALIEN", "DRAGON", "DEFENDER", "RHINO"};
  static_assert(kKeys.size() == kTruckCount, "a name for each truck");
  return kKeys.at(std::size_t(truck));
}

std::string raceSceneName(int location, int baseLevel) { return fmt::format("{}_{}", location, baseLevel); }

} // namespace rivet
