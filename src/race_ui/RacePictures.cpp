/*
 * Builds the location and mission pictures of a level's postcard and picks which of them to show.
 * The add functions create every picture hidden and return handles to them; the show functions
 * later switch the right one on and the others off. Missions are looked up in one of two sets,
 * story or tournament, by pictureOf, which also selects the boss by location.
 */
#include "race_ui/RacePictures.h"

#include "engine/ui/Kit.h"

#include <fmt/format.h>

namespace rivet {
namespace {

using Mission = SerializableClasses::LevelData::Mission;

Object& addHidden(Object& parent, const std::string& sprite, ui::Place place) {
  Object& picture = ui::image(parent, sprite, place, sprite).object();
  picture.setActive(false);
  return picture;
}

} // namespace

Object* RaceMissionImages::pictureOf(Mission mission, int bossEntry) const {
  switch (mission) {
  case Mission::Coins:
    return Coins;
  case Mission::Kills:
    return Kills;
  case Mission::Flips:
    return Flips;
  case Mission::Time:
    return Time;
  case Mission::KillBoss:
    // The range is checked first, so a set with no boss pictures, or a location beyond the list,
    // gives null instead of a bad access.
    return bossEntry >= 0 && bossEntry < std::ssize(Boss) ? Boss[std::size_t(bossEntry)].get() : nullptr;
  case Mission::Place:
    return Place;
  case Mission::Ram:
    return Ram;
  case Mission::Obstacles:
    return Obstacles;
  case Mission::Demolisher:
    break;
  }
  return nullptr;
}

void RaceMissionImages::hideAll() const {
  for (const Handle<Object>& picture : {Coins, Flips, Kills, Place, Time, Ram, Obstacles})
    picture->setActive(false);
  for (const Handle<Object>& picture : Boss)
    picture->setActive(false);
}

void showMissionPicture(const RaceMissionImages& story, const RaceMissionImages& tournament, int location,
                        Mission mission) {
  story.hideAll();
  tournament.hideAll();
  const bool isTournament = location == kTournamentLocation;
  // Both sets are dark by now, so a null result leaves no mission picture at all. A boss in story
  // location 2 takes the story set's entry 2; in the tournament it is always entry 0 of the other
  // set.
  if (Object* picture = (isTournament ? tournament : story).pictureOf(mission, isTournament ? 0 : location))
    picture->setActive(true);
}

void showLocationPicture(const std::vector<Handle<Object>>& pictures, int location) {
  // Locations count from 1, so location 3 lights the picture at index 2. A number outside the list
  // hides them all.
  for (int number = 1; const Handle<Object>& picture : pictures)
    picture->setActive(number++ == location);
}

std::vector<Handle<Object>> addLocationPictures(Object& parent, std::string name, ui::Place place) {
  Object& group = ui::box(parent, std::move(name), place);
  std::vector<Handle<Object>> pictures;
  for (int location = 1; location <= kLocationCount; ++location)
    pictures.push_back(addHidden(group, fmt::format("location_{}", location), ui::stretch()));
  return pictures;
}

RaceMissionImages addMissionPictures(Object& parent, std::string name, ui::Place place) {
  constexpr ui::Place kOnTheGround{.anchorMin{0.15f, 0.07f}, .anchorMax{0.85f, 0.87f}};
  Object& group = ui::box(parent, std::move(name), place);
  const auto add = [&](const std::string& kind) -> Object& {
    return addHidden(group, "mission_" + kind, kOnTheGround);
  };
  // Filled by position, in the order of the struct's fields: the empty braces stand for Boss,
  // which is filled below.
  RaceMissionImages set{add("coins"), add("flips"), add("kills"), add("place"),
                        add("time"),  {},           add("ram"),   add("obstacles")};
  // One entry more than there are locations, so that a location's number is its index and entry 0
  // is left for the tournament.
  set.Boss.resize(kLocationCount + 1);
  for (int location = 1; location <= kLocationCount; ++location)
    set.Boss[std::size_t(location)] = add(fmt::format("boss_{}", location));
  // A second handle to the same picture, not a copy of it, so hiding either entry hides both.
  set.Boss.front() = set.Boss[kTournamentLocation];
  return set;
}

} // namespace rivet
