/*
 * Converts between locations, levels, scene names and the texts that stand for them. Scene names
 * have the form location_baseLevel, which raceSceneName writes and raceOfScene reads back.
 * firstLevelOfScene then searches the configuration for a level on that track. Locations count
 * from 1 and trucks from 0.
 */
#include "app/LevelNames.h"

#include "app/ProgressManager.h"
#include "app/Tables.h"
#include "app/config/Config.h"

#include <charconv>
#include <fmt/core.h>

namespace rivet {
namespace {

/// The location's place in the numbering, from 0.
int placeOf(int location) {
  // The tournament is numbered last, so locations after it move down by one more to close the gap
  // it leaves.
  if (location == kTournamentLocation)
    return kLocationCount - 1;
  return location > kTournamentLocation ? location - 2 : location - 1;
}

} // namespace

std::string levelLabel(int location, int level) {
  // Levels up to the boss are numbered on across locations, while later ones get the place's
  // letter and restart at 1: the first level past the boss at place 2 is C1.
  if (level <= kBossLevel)
    return std::to_string(placeOf(location) * kBossLevel + level);
  return fmt::format("{}{}", char('A' + placeOf(location)), level - kBossLevel);
}

std::string activeLevelLabel() { return levelLabel(progress().levels().active_pack, progress().levels().active_level); }

std::string locationNameKey(int location) {
  constexpr std::array kKeys{"EGYPT", "POMPEI", "ANTARCTICA", "TRANSYLVANIA", "NEMESIS", "NECROPOLIS"};
  static_assert(kKeys.size() == kLocationCount, "a name for each location");
  // A location of 0 or beyond the last makes at throw std::out_of_range.
  return kKeys.at(std::size_t(location - 1));
}

std::string truckNameKey(int truck) {
  constexpr std::array kKeys{"MONSTRO", "PREDATOR", "ALIEN", "DRAGON", "DEFENDER", "RHINO"};
  static_assert(kKeys.size() == kTruckCount, "a name for each truck");
  return kKeys.at(std::size_t(truck));
}

std::string raceSceneName(int location, int baseLevel) { return fmt::format("{}_{}", location, baseLevel); }

std::optional<std::pair<int, int>> raceOfScene(std::string_view scene) {
  int location = 0;
  int baseLevel = 0;
  const char* const end = scene.data() + scene.size();
  const auto [middle, locationError] = std::from_chars(scene.data(), end, location);
  // The end is tested before the character is read, so a bare number such as "2" is refused
  // without reading past the text.
  if (locationError != std::errc() || middle == end || *middle != '_')
    return std::nullopt;
  const auto [last, levelError] = std::from_chars(middle + 1, end, baseLevel);
  // The whole name must be used up: "2_3" gives 2 and 3, but "2_3x" gives nothing. The base
  // level's range is not checked here.
  if (levelError != std::errc() || last != end || location < 1 || location > kLocationCount)
    return std::nullopt;
  return std::pair(location, baseLevel);
}

std::optional<std::pair<int, int>> firstLevelOfScene(std::string_view scene) {
  const auto race = raceOfScene(scene);
  if (!race)
    return std::nullopt;
  const auto [location, baseLevel] = *race;
  // Counting upwards makes the lowest level win when several share a track.
  for (int level = 1; level <= kLevelsPerLocation; ++level)
    if (Config::level(location, level).baseLevel == baseLevel)
      return std::pair(location, level);
  return std::nullopt;
}

} // namespace rivet
